/*
 * Boots the app against the test's own services and checks which user each boot ends with, and how
 * invites are recorded, counted and paid. What one boot stores is what the next finds, so the
 * tests compare ids, names and request counts across Restart and Reboot. Overridden settings are
 * followed by a Restart.
 */
#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/social/game_social.h"
#include "framework/core/settings/global_config.h"
#include "framework/data/records/user_data.h"
#include "framework/data/records/user_social_data.h"
#include "platform/desktop/analytics/analytics_journal.h"
#include "platform/engine/messages.h"
#include "platform/ports/cloud/cloud_documents.h"
#include "platform/ports/cloud/cloud_links.h"
#include "tests/support/journey/journey.h"

namespace vela::test {
namespace {

using namespace zemko;

class StandardBootJourney : public Journey {
protected:
    void Reboot() {
        GameEvents::Raise("Reboot");
        // Main has to be seen to go first, or WaitForMain could be satisfied by the screen of the
        // boot before.
        ASSERT_TRUE(Disappears("Main"));
        WaitForMain();
    }

    auto Invites(const QString& inviter) {
        return Await(CloudDocuments::Ins().List("Invite-Rewards/" + inviter + "/List"));
    }

    /// Without cloud sign-in the boot makes its user up, and keeps it.
    void ExpectAUserMadeUpOnce() {
        const QString user = UserData::UserId();
        EXPECT_THAT(user.toStdString(), testing::MatchesRegex("[A-Z]{12}"));
        // An id made afresh on each boot would match the pattern as well, so only the comparison
        // across a boot shows that it is kept.
        Reboot();
        EXPECT_EQ(UserData::UserId(), user);
        EXPECT_TRUE(Services().router.Requests(":signUp").empty());
    }

    void OpenThrough(const QString& inviter) {
        CloudLinks::Ins().linkReceived(QUrl("https://example.com/?inviteby=" + inviter));
        // Awaited, so that any requests of the check are made before the caller counts them.
        Await(GameSocial::CheckInvitedByInviteLink());
    }
};

TEST_F(StandardBootJourney, TheFirstStartMakesAGuestWhomLaterStartsKeep) {
    WaitForMain();
    const QString user = UserData::UserId();
    EXPECT_EQ(user, CloudAuth::Ins().CurrentUser()->userId);
    EXPECT_FALSE(UserData::Linked());
    EXPECT_TRUE(Await(CloudDocuments::Ins().Get("Users/" + user)));
    EXPECT_FALSE(AnalyticsJournal::Ins().Entries().empty());

    Restart();
    WaitForMain();
    EXPECT_EQ(UserData::UserId(), user);
    // The count spans both starts: one request means that the second start did not sign up again.
    EXPECT_EQ(Services().router.Requests(":signUp").size(), 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(StandardBootJourney, WithoutAProfileTheUserIsMadeUpOnce) {
    OverrideSettings("GlobalConfig", R"({"selectedProfileId": 9})");
    OverrideSettings("Profiles", R"({"profiles": [{"id": 9, "localServices": true}]})");
    Restart();
    WaitForMain();
    ExpectAUserMadeUpOnce();
}

TEST_F(StandardBootJourney, AnUnknownProfileStartsOnTheValuesForNone) {
    OverrideSettings("GlobalConfig", R"({"selectedProfileId": 424242})");
    Restart();
    WaitForMain();
    // An id that matches no profile leaves the selection null, and the leaderboard address must
    // still be a local one.
    EXPECT_EQ(GlobalConfig::Ins().SelectedProfile, nullptr);
    EXPECT_TRUE(GlobalConfig::Ins().LeaderboardURL().startsWith("http://127.0.0.1:"));
    ExpectAUserMadeUpOnce();
}

TEST_F(StandardBootJourney, AnotherAccountGetsItsOwnDocumentAndAnUnverifiedOneIsSignedOut) {
    WaitForMain();
    Await(
        Authenticate::LoginWithCredential(CloudCredential::Google(R"({"sub":"1","name":"Kim"})")));
    Reboot();
    EXPECT_EQ(UserData::UserName(), "Kim");
    EXPECT_TRUE(UserData::Linked());
    EXPECT_TRUE(Await(CloudDocuments::Ins().Get("Users/" + UserData::UserId())));

    const auto unverified =
        Await(Authenticate::CreateUserWithEmailAndPassword("a@b.org", "secret"));
    Reboot();
    // Nothing here verifies the new address, so the boot must come up as somebody other than the
    // account just created.
    EXPECT_NE(UserData::UserId(), unverified.userId);
}

TEST_F(StandardBootJourney, AFailedGuestSignInOffersTheOtherWays) {
    Services().router.Override(":signUp", {.status = 503});
    Click("skipIntro");
    ASSERT_TRUE(Appears("googleButton"));
    Screenshot("boot-sign-in");
    Click("googleButton");
    Click("test-sam");
    WaitForMain();
    EXPECT_EQ(UserData::UserName(), "Sam Okafor");
}

TEST_F(StandardBootJourney, InvitesAreRecordedOnceCountedAndPaidOnce) {
    OverrideSettings("RewardAsset", R"({"inviteRewards": [{"require": 0}, {"require": 1}]})");
    Restart();
    WaitForMain();
    const auto account = CloudCredential::Google(R"({"sub": "inviter"})");
    const QString inviter = Await(CloudAuth::Ins().Link(account)).userId;
    EXPECT_THAT(Await(GameSocial::GetOrCreateInviteLink()).toStdString(),
                testing::HasSubstr("/links/"));

    // The sign-in and the invite link above may have made requests of their own; the empty lists
    // below must speak only of the bad links.
    Services().router.ClearRequests();
    // The inviter becomes one part of a document path: "a/b" would give Invite-Rewards/a/b/List.
    // The last value is the user's own id, as nobody may invite themselves.
    for (const QString& bad : QStringList{"", ".", "..", "a/b", "a%2Fb", inviter})
        OpenThrough(bad);
    EXPECT_TRUE(Services().router.Requests(":commit").empty());
    EXPECT_TRUE(Services().router.Requests("Invite-Rewards").empty());

    // The invite has to be opened by another user than the inviter, whose own link has just been
    // shown to record nothing.
    Authenticate::Logout();
    Reboot();
    OpenThrough(inviter);
    Reboot();

    Await(Authenticate::LoginWithCredential(account));
    Reboot();
    ASSERT_TRUE(Eventually([] { return GameSocial::InviteReward() != nullptr; }));
    EXPECT_EQ(GameSocial::InviteCount(), 1);
    EXPECT_EQ(GameSocial::InviteReward()->require, 0);
    // The invite has left the list while the count stands at 1, so a later boot finds nothing
    // there to count again.
    EXPECT_TRUE(Invites(inviter).empty());
    EXPECT_TRUE(GameSocial::ClaimInviteReward());
    // One invite pays the entry that requires 0 and no more: the second claim fails, although the
    // settings list another entry.
    EXPECT_FALSE(GameSocial::ClaimInviteReward());
    EXPECT_FALSE(UserSocialData::Ins().CanClaimInviteReward(0));
}

} // namespace
} // namespace vela::test
