#pragma once

#include "framework/core/definitions/typed_ids.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/stat_progress_asset.h"
#include "platform/engine/runtime.h"

namespace zemko {

/// A rotating shop, as the hub's tick sees it.
class RefreshableShop {
public:
    virtual ~RefreshableShop() = default;

    virtual bool CanRefresh() const = 0;
    virtual void DoRefreshAsync(bool forced) = 0;
};

/// What CoreHandler calls in the layers above it; the hub decides the order. Start-up provides the
/// real one with `Runtime::Provide<FeatureHooks>()`. This base is a game without those features.
class FeatureHooks : public Service<FeatureHooks> {
public:
    virtual ~FeatureHooks() = default;

    // Offer triggers.
    virtual void InitOfferTriggers() {}
    virtual void OnOfferAction(const ActionData& /*action*/, qint64 /*value*/) {}
    virtual void OnEnterLocation(LocationId /*location*/) {}

    // Quests.
    virtual void DoQuestAction(const ActionData& /*action*/, qint64 /*value*/) {}
    virtual void UpdateQuestLogin() {}
    /// Calls `onRefreshed` once the quest groups have been renewed.
    virtual void UpdateQuestNewDayLogin(std::function<void()> onRefreshed) { onRefreshed(); }

    // Rotating shops.
    virtual void UpdateShopLogin() {}
    virtual void CorrectSyncShops() {}
    /// The shops whose rotation is enabled.
    virtual std::vector<std::shared_ptr<RefreshableShop>> RefreshableShops() { return {}; }

    // Offer groups.
    virtual void UpdateStoreLogin() {}
    virtual void UpdateStoreNewDayLogin() {}
    virtual void CorrectSyncStores() {}

    // Online-time rewards, the season pass and the gacha.
    virtual void UpdateOnlineRewardLogin() {}
    virtual void UpdateOnlineRewardNewDayLogin() {}
    virtual void UpdateArenaSeason() {}
    virtual void UpdateGatchaNewDayLogin() {}

    // Reward tracks. A step that is unlocked already may be named again.
    using Steps = std::vector<const ProgressDetail*>;
    virtual void UnlockProgress(int /*groupId*/, const ProgressDetail& /*step*/) {}
    virtual void UnlockProgresses(int /*groupId*/, const Steps& /*steps*/, bool /*premium*/) {}
    /// True only the first time.
    virtual bool UnlockPremium(int /*groupId*/) { return false; }
};

} // namespace zemko
