#pragma once

#include "framework/core/settings/global_config.h"
#include "framework/data/hub/core_handler.h"
#include "framework/data/records/framework_records.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "framework/data/records/user_inventory.h"
#include "framework/data/records/user_tutorial.h"
#include "tests/support/engine_test.h"

namespace zemko::test {

/// Adds to a fixture what the boot does for the user records. For the cloud, write
/// `WithRecords<ServicesTest>`. A record by itself needs no more than an EngineTest.
template <std::derived_from<EngineTest> Fixture>
class WithRecords : public Fixture {
protected:
    WithRecords() { UseProfile("{}"); }

    /// The launch profile's switches, such as R"({"syncDate": true})", from the next start on.
    void UseProfile(const char* switches) {
        QJsonObject profile = Json::Parse(switches).toObject();
        profile.insert("id", 1);
        this->OverrideSettings("Profiles", QJsonObject{{"profiles", QJsonArray{profile}}});
    }

    void OnRuntimeStarted() override {
        GlobalConfig::Ins().SelectProfile();
        RegisterFrameworkRecords();
        Fixture::OnRuntimeStarted();
    }

    /// Joins the framework's records, and any that have an updater already, to that user's
    /// document.
    std::shared_ptr<FirestoreUserData> FetchDocument(const QString& userId) {
        UserData::SetUserId(userId);
        RemoteDataManager::SetFactory<FirestoreUserData>(std::make_shared<Firestore>());
        UserCurrency::Ins().CreateRemoteUpdater();
        UserData::Ins().CreateRemoteUpdater();
        UserInventory::Ins().CreateRemoteUpdater();
        UserTutorial::Ins().CreateRemoteUpdater();
        return this->Await(RemoteDataManager::GetOrCreate<FirestoreUserData>("Users", userId));
    }

    /// Starts the hub and runs the login cycle.
    void LogIn() {
        CoreHandler::Ins().Init();
        this->Await(CoreHandler::Ins().DoLogin());
    }
};

using RecordsTest = WithRecords<EngineTest>;

} // namespace zemko::test
