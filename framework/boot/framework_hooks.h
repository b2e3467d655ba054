#pragma once

#include "framework/data/hub/feature_hooks.h"
#include "framework/features/quests/user_quest.h"
#include "framework/features/rewards/user_online_reward.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/monetization/purchases/iap_trigger_controller.h"

namespace zemko {

/// Passes the runtime hub's calls on to the layers above it.
class FrameworkHooks : public FeatureHooks {
public:
    void InitOfferTriggers() override { IAPTriggerController::Ins().Init(); }
    void OnOfferAction(const ActionData& action, qint64 value) override {
        IAPTriggerController::Ins().OnUserAction(action, value);
    }
    void OnEnterLocation(LocationId location) override {
        IAPTriggerController::Ins().OnEnterLocation(location);
    }

    void UpdateStoreLogin() override { UserStore::Ins().UpdateLogin(); }
    void UpdateStoreNewDayLogin() override { UserStore::Ins().UpdateNewDayLogin(); }
    void CorrectSyncStores() override { UserStore::Ins().CorrectSyncStores(); }

    void DoQuestAction(const ActionData& action, qint64 value) override {
        UserQuest::DoAction(action, value);
    }
    void UpdateQuestLogin() override { UserQuest::Ins().UpdateLogin(); }
    void UpdateQuestNewDayLogin(std::function<void()> onRefreshed) override {
        UserQuest::Ins().UpdateNewDayLogin(std::move(onRefreshed));
    }

    void UpdateOnlineRewardLogin() override { UserOnlineReward::Ins().UpdateLogin(); }
    void UpdateOnlineRewardNewDayLogin() override { UserOnlineReward::Ins().UpdateNewDayLogin(); }
};

} // namespace zemko
