/*
 * Checks that an account's records are mirrored to a cloud document and reach another installation
 * intact. A test changes records, lets the uploads go out, then switches to another data folder
 * under the same account and reads the values there. Failures are staged by stopping the services
 * or overriding a route, to show that changes are neither lost nor replaced by older ones. The
 * last test covers the set of pending field paths on its own.
 */
#include "tests/support/data/records_test.h"
#include "tests/support/services/services_test.h"

namespace zemko {
namespace {

using namespace testing;

constexpr int kSword = 11;

class CloudMirrorTest : public test::WithRecords<test::ServicesTest> {
protected:
    CloudMirrorTest() {
        UseProfile(R"({"authenticateUser": true, "storeRemoteData": true})");
        OverrideSettings(
            "ItemAsset",
            R"({"definitions": [{"id": 1, "name": "Sword"}], "items": [{"id": 11, "definitionId": 1}]})");
        // Energy starts full at 5 and regains one unit per 60 seconds, which the growth test
        // counts on.
        OverrideSettings("GameDefinitionAsset", R"({"currencies": [{"id": 2, "name": "Coin"},
            {"id": 3, "name": "Energy", "growOverTime": true, "growPeriod": 60, "growMaxValue": 5, "initialValue": 5}]})");
    }

    void SetUp() override {
        WithRecords::SetUp();
        userId = Await(CloudAuth::Ins().CreateUser("ada@example.com", "password1")).userId;
    }

    // Reads the document first and then logs in. Tests that need only one of the two steps call it
    // directly.
    void Boot() {
        FetchDocument(userId);
        LogIn();
    }

    /// Leaves this installation once its changes are up, and signs in on the one in that folder.
    void SwitchTo(const QString& folder) {
        Advance(1);
        // The folder has to change before the restart, which opens the records there. The folder
        // "." is the first installation again.
        options.dataDir = dataDir.filePath(folder);
        Restart();
        Await(CloudAuth::Ins().SignIn(CloudCredential::Email("ada@example.com", "password1")));
    }

    static Currency& Coin() { return *UserCurrency::Get("Coin"); }

    QString userId;
};

TEST_F(CloudMirrorTest, TwoInstallationsOfOneAccountConverge) {
    // What was there before the document was made goes up as it is.
    UserInventory::FindOrCreate(kSword)->AddAmount(3);
    Boot();
    Coin().AddValue(100);
    UserData::SetStat("Premium", 1);
    UserTutorial::Ins().OnTutorialEnd(7);
    const QString profileId = UserData::ProfileId();

    SwitchTo("second");
    Boot();
    EXPECT_EQ(Coin().Value(), 100);
    EXPECT_EQ(UserData::Stat("Premium"), 1);
    EXPECT_EQ(UserData::ProfileId(), profileId);
    EXPECT_EQ(UserInventory::FindOrCreate(kSword)->Amount(), 3);
    EXPECT_TRUE(UserTutorial::Ins().IsTutorialPlayed(7));
    Coin().AddValue(-30);

    // The save in this folder still holds 100 from before the switch, so 70 can only come from the
    // document.
    SwitchTo(".");
    Boot();
    EXPECT_EQ(Coin().Value(), 70);
}

TEST_F(CloudMirrorTest, AFailedUploadIsSentAgainUnderNewerValues) {
    Boot();
    // Lets the uploads of the login finish, so that the failure below concerns only the changes
    // made after the stop.
    Advance(1);
    Services().Stop();
    Coin().AddValue(10);
    UserData::SetStat("Premium", 1);
    Advance(2);
    EXPECT_TRUE(log.Contains("Cannot upload"));
    // Coin now has a newer value than the failed upload carried, while Premium exists only in that
    // upload. The retry must send 15 for the one and still include the other.
    Coin().AddValue(5);
    Services().Start();

    SwitchTo("second");
    Boot();
    EXPECT_EQ(Coin().Value(), 15);
    EXPECT_EQ(UserData::Stat("Premium"), 1);
}

TEST_F(CloudMirrorTest, TheLastChangesGoOutAtALogoutEvenBehindAnUploadUnderWay) {
    Boot();
    Advance(1);
    Coin().AddValue(10);
    // Starts an upload that carries 10. The next change arrives while it is under way, so CleanUp
    // has to send the 15 after it.
    RemoteDataManager::Update();
    Coin().AddValue(5);
    // Must come before SignOut, since the upload is made on behalf of the signed-in account.
    // Deleting the local data then leaves the document as the only source of the 15.
    RemoteDataManager::CleanUp();
    CloudAuth::Ins().SignOut();
    LocalData::DeleteAll();

    SwitchTo("second");
    Boot();
    EXPECT_EQ(Coin().Value(), 15);
}

TEST_F(CloudMirrorTest, AFailedReadNeverCountsAsAMissingDocument) {
    Boot();
    Coin().AddValue(100);
    SwitchTo("second");

    Services().router.Override("/Users/", {.status = 500, .times = 1});
    // The read has to throw. If the error passed for a missing document, this empty installation
    // would create a new one and wipe out the 100.
    EXPECT_THROW(FetchDocument(userId), Error);
    Boot();

    EXPECT_EQ(Coin().Value(), 100);
}

TEST_F(CloudMirrorTest, ADocumentThatWasNeverFilledGetsAProfileId) {
    FetchDocument(userId);
    Await(CloudDocuments::Ins().Update("Users/" + userId, {{"ProfileId", QString("")}}));
    options.dataDir = dataDir.filePath("second");
    // Makes commits fail from here on, so the new profile id cannot reach the server. The fetched
    // document must still carry the same id as the local record.
    Services().router.Override(":commit", {.status = 500});
    Restart();
    Await(CloudAuth::Ins().SignIn(CloudCredential::Email("ada@example.com", "password1")));

    const auto document = FetchDocument(userId);

    EXPECT_THAT(UserData::ProfileId(), SizeIs(6));
    EXPECT_EQ(document->ProfileId, UserData::ProfileId());
}

TEST_F(CloudMirrorTest, GrowthReachesTheCloudToo) {
    Boot();
    UserCurrency::Get("Energy")->AddValue(-5);
    // 125 seconds hold two full periods of 60, which takes Energy from 0 to 2.
    Advance(125);
    EXPECT_EQ(UserCurrency::Get("Energy")->Value(), 2);

    SwitchTo("second");
    // There is no login here, so the 2 is what the document holds. A fresh record would show the
    // initial 5.
    FetchDocument(userId);
    EXPECT_EQ(UserCurrency::Get("Energy")->Value(), 2);
}

TEST(PendingPaths, NeverHoldsOnePathInsideAnother) {
    PendingPaths paths;
    paths.Set("Items.1.amount", 1);
    // Begins with the same characters as "Items.1" but is a different entry, so paths must be
    // compared by whole segments.
    paths.Set("Items.10", 5);
    paths.Set("Items.1", QVariantMap{{"locked", true}});
    // The parent path is pending by now, so this value goes into its map instead of becoming a
    // path of its own. Two overlapping paths would conflict in one update.
    paths.Set("Items.1.amount", 2);

    EXPECT_EQ(paths.Values(),
              (DocumentFields{{"Items.1", QVariantMap{{"amount", 2}, {"locked", true}}},
                              {"Items.10", 5}}));
}

} // namespace
} // namespace zemko
