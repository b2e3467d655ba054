#pragma once

#include "framework/boot/framework_hooks.h"
#include "framework/features/quests/user_achievement.h"
#include "framework/features/quests/user_quest.h"
#include "framework/features/rewards/user_online_reward.h"
#include "tests/support/data/records_test.h"
#include "tests/support/services/services_test.h"

namespace zemko::test {

/// The feature records, wired to the hub as the boot wires them, on one cloud account.
class FeaturesTest : public WithRecords<ServicesTest> {
protected:
    FeaturesTest() {
        UseProfile(R"({"authenticateUser": true, "storeRemoteData": true})");
        OverrideSettings("GameDefinitionAsset", R"({"currencies": [{"id": 2, "name": "Coin"}],
            "actions": [{"id": 2004625552, "name": "Login Day"}, {"id": 245162442, "name": "Complete Quest In Group"},
                        {"id": 7, "name": "Sail"}]})");
        OverrideSettings("UserPropertyAsset",
                         R"({"properties": {"stats": [{"id": 40, "name": "Stars"}]}})");
    }

    void SetUp() override {
        WithRecords::SetUp();
        // Daily quests and gifts start again at midnight, which a test must meet only on purpose.
        KeepWithinOneDay(3600);
        userId = Await(CloudAuth::Ins().CreateUser("ada@example.com", "password1")).userId;
    }

    void OnRuntimeStarted() override {
        WithRecords::OnRuntimeStarted();
        LocalData::Register<UserQuest>();
        LocalData::Register<UserAchievement>();
        LocalData::Register<UserOnlineReward>();
        Runtime::Current().Provide<FeatureHooks>(std::make_shared<FrameworkHooks>());
    }

    /// Joins the records to the cloud document and runs the login cycle, as the boot does.
    std::shared_ptr<FirestoreUserData> Boot() {
        UserQuest::Ins().CreateRemoteUpdater();
        UserOnlineReward::Ins().CreateRemoteUpdater();
        auto document = FetchDocument(userId);
        LogIn();
        return document;
    }

    /// Leaves this installation once its changes are up, and signs in on another one.
    void SwitchInstallation(const QString& folder) {
        Advance(1);
        options.dataDir = dataDir.filePath(folder);
        Restart();
        Await(CloudAuth::Ins().SignIn(CloudCredential::Email("ada@example.com", "password1")));
    }

    static double Coins() { return UserCurrency::Get("Coin")->Value(); }
    static void Sail(int times = 1) {
        for (int time = 0; time < times; ++time)
            CoreHandler::DoAction({7}, 1);
    }

    QString userId;
};

} // namespace zemko::test
