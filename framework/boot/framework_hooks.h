/*
 * Implements the hub's hook interface by forwarding its calls to the feature and monetization
 * singletons. The hub sees only the FeatureHooks interface, so the lower layer needs no includes
 * from the layers above it. The class holds no state: each call looks its target up through Ins()
 * or a static method, so a singleton is not touched before its first hook call. StartFramework()
 * provides the one instance.
 */
#pragma once

#include "framework/data/hub/feature_hooks.h"
#include "framework/features/gacha/user_gatcha.h"
#include "framework/features/quests/user_quest.h"
#include "framework/features/rewards/user_online_reward.h"
#include "framework/features/shops/user_shop.h"
#include "framework/features/tracks/user_arena.h"
#include "framework/features/tracks/user_progress.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/monetization/purchases/iap_trigger_controller.h"

namespace zemko {

/// Passes the runtime hub's calls on to the layers above it.
class FrameworkHooks : public FeatureHooks {
public:
    void InitOfferTriggers() override { IAPTriggerController::Ins().Init(); }
    void OnOfferAction(const ActionData& action, qint64 value) override {
        // The offer triggers and the quests have separate hooks for an action. Calling this one
        // does not advance a quest.
        IAPTriggerController::Ins().OnUserAction(action, value);
    }
    void OnEnterLocation(LocationId location) override {
        IAPTriggerController::Ins().OnEnterLocation(location);
    }

    void UpdateShopLogin() override { UserShop::Ins().UpdateLogin(); }
    void CorrectSyncShops() override { UserShop::Ins().CorrectSyncShops(); }
    std::vector<std::shared_ptr<RefreshableShop>> RefreshableShops() override {
        // Builds a new list on each call, in the order of Shops(). The caller may change the list
        // freely, but its pointers share the real shops.
        std::vector<std::shared_ptr<RefreshableShop>> rotating;
        for (const ShopPtr& shop : UserShop::Ins().Shops()) {
            // Shops without refresh are left out, so of three shops with one switched off the
            // caller gets two.
            if (shop->RefreshEnabled())
                rotating.push_back(shop);
        }
        return rotating;
    }

    void UpdateArenaSeason() override { UserArena::Ins().UpdateSeason(); }

    void UnlockProgress(int groupId, const ProgressDetail& step) override {
        // The target takes a pointer, here to the caller's own object. It is never null by this
        // path, and nothing is copied on the way in.
        UserProgress::Ins().UnlockProgress(groupId, &step);
    }
    void UnlockProgresses(int groupId, const Steps& steps, bool premium) override {
        UserProgress::Ins().UnlockProgresses(groupId, steps, premium);
    }
    // Hands back the target's result unchanged, so the hub can tell whether the unlock took place.
    bool UnlockPremium(int groupId) override { return UserProgress::Ins().UnlockPremium(groupId); }

    void UpdateStoreLogin() override { UserStore::Ins().UpdateLogin(); }
    void UpdateStoreNewDayLogin() override { UserStore::Ins().UpdateNewDayLogin(); }
    void CorrectSyncStores() override { UserStore::Ins().CorrectSyncStores(); }

    void DoQuestAction(const ActionData& action, qint64 value) override {
        // A static call, unlike its neighbours, so this class does not fetch the quest record
        // itself.
        UserQuest::DoAction(action, value);
    }
    void UpdateQuestLogin() override { UserQuest::Ins().UpdateLogin(); }
    void UpdateQuestNewDayLogin(std::function<void()> onRefreshed) override {
        // The callback is moved on and not called here; when it runs is up to the quest record.
        UserQuest::Ins().UpdateNewDayLogin(std::move(onRefreshed));
    }

    void UpdateOnlineRewardLogin() override { UserOnlineReward::Ins().UpdateLogin(); }
    void UpdateOnlineRewardNewDayLogin() override { UserOnlineReward::Ins().UpdateNewDayLogin(); }

    void UpdateGatchaNewDayLogin() override { UserGatcha::Ins().UpdateNewDayLogin(); }
};

} // namespace zemko
