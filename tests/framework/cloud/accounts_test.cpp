/*
 * Drives sign-in, account linking, Apple credential calls, remote values and local reminders
 * through the test services, clicking the provider's sheet as a user would. The fixture turns the
 * four authentication signals into short strings in `events`, and `Answer` returns what one click
 * added there. Tests that need the Apple platform must call `BehaveAsApple` before they log in,
 * because it restarts the runtime. The reminder test instead sets the clock and pauses or resumes
 * the runtime, since reminders exist only while it is paused.
 */
#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/auth/cloud_function_helper.h"
#include "framework/cloud/auth/sign_in_with_apple_helper.h"
#include "framework/cloud/config/remote_config.h"
#include "framework/cloud/firebase_manager.h"
#include "framework/cloud/notifications/push_notification.h"
#include "framework/cloud/social/fb_manager.h"
#include "platform/desktop/device/desktop_notifications.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/device/test_device.h"
#include "tests/support/services/services_test.h"
#include "tests/support/ui_test.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace zemko::test {
namespace {

using testing::ElementsAre;

class AccountsTest : public WithServices<UiTest> {
protected:
    void OnRuntimeStarted() override {
        ProvideTestDevice();
        WithServices::OnRuntimeStarted();
        // The inner lambda copies the `event` pointer, which refers to a string literal, so the
        // handler stays valid after this method returns.
        const auto note = [this](const char* event) {
            return [this, event](const CloudUser&) { events.append(event); };
        };
        Authenticate::authenticateSuccess().Add(nullptr, note("in"));
        Authenticate::linkAccountSuccess().Add(nullptr, note("linked"));
        Authenticate::linkAccountFailed().Add(nullptr, note("not linked"));
        // The failure signal carries no user, only a reason, so its number is recorded; that lets
        // a test tell a cancelled sheet ("0") from a platform that does not allow the provider.
        Authenticate::authenticateFailed().Add(
            nullptr, [this](AuthError code) { events.append(QString::number(int(code))); });
    }

    /// Answers the provider's sheet, and gives the events that followed.
    QStringList Answer(const Task<>& request, const QString& button) {
        // The request is already under way here, because the caller evaluates it as the argument.
        // Events raised before the click are therefore dropped, and the result holds only those
        // from the click up to the end of the request.
        events.clear();
        Click(button);
        Await(request);
        return events;
    }

    void BehaveAsApple() {
        // The override has to come before the restart, so that the new runtime finds the platform
        // already set.
        OverrideSettings("EngineSettings", R"({"platform": "Apple"})");
        Restart();
    }

    QStringList events;
};

TEST_F(AccountsTest, EveryProviderCanBeCancelledAndSignsIn) {
    BehaveAsApple();
    FBManager::Ins().Init();
    for (const AuthType type : {AuthType::Facebook, AuthType::Google, AuthType::PlayGames,
                                AuthType::Apple, AuthType::GameCenter}) {
        SCOPED_TRACE(int(type));
        // Cancelling raises exactly one event, the failure with code 0, and leaves no credential
        // that a later login could pick up.
        EXPECT_THAT(Answer(Authenticate::Login(type), "cancelButton"), ElementsAre("0"));
        EXPECT_FALSE(Authenticate::Credential());
        ASSERT_THAT(Answer(Authenticate::Login(type), "test-alex"), ElementsAre("in"));
        EXPECT_EQ(CloudAuth::Ins().CurrentUser()->displayName, "Alex Rivera");
        // Ends the round without a user, so the next provider does not start on top of this one's
        // account.
        Await(CloudAuth::Ins().DeleteUser());
    }
    // Facebook was the first round of five, so its profile has outlasted the deleted cloud user
    // and four later sign-ins.
    EXPECT_EQ(FBManager::Ins().MyProfile->Name, "Alex Rivera");
    EXPECT_EQ(Await(FBManager::Ins().GetFriendList()).at(0).Id, "test-sam");
    // A friend without a loadable picture gives a null image; the await does not throw.
    EXPECT_TRUE(Await(FBManager::Ins().LoadUserPictureAsync("test-sam", 64, 64)).isNull());
}

TEST_F(AccountsTest, ALinkKeepsTheUserAndATakenAccountLeavesItsCredential) {
    // Linking needs a signed-in user to attach the provider to, so it throws before the anonymous
    // sign-in. Two lines down it throws even with a user, since an anonymous account is nothing to
    // link.
    EXPECT_THROW(Await(Authenticate::LinkAccount(AuthType::Google)), Error);
    const QString first = SignInAnonymously();
    EXPECT_THROW(Await(Authenticate::LinkAccount(AuthType::Anonymous)), Error);
    const auto link = Authenticate::LinkAccount(AuthType::Google);
    // Only one link can be open at a time. The second request comes back already finished and
    // without a sheet, and the first one still ends in "linked".
    EXPECT_TRUE(Authenticate::LinkAccount(AuthType::PlayGames).IsFinished());
    EXPECT_THAT(Answer(link, "test-sam"), ElementsAre("linked"));

    Authenticate::Logout();
    SignInAnonymously();
    // This is a new anonymous user, but "test-sam" already belongs to the first one, so the link
    // is refused and the linking state is cleared again.
    EXPECT_THAT(Answer(Authenticate::LinkAccount(AuthType::Google), "test-sam"),
                ElementsAre("not linked"));
    EXPECT_FALSE(Authenticate::Linking());
    // The refused link left its credential behind, and signing in with it reaches the account that
    // owns "test-sam". Its id equals `first`, which also proves that the earlier link kept the
    // anonymous user's id.
    Await(Authenticate::LoginWithCredential(Authenticate::Credential()));
    EXPECT_EQ(CloudAuth::Ins().CurrentUser()->userId, first);
}

TEST_F(AccountsTest, AppleFailsWhereItIsMissingAndAsksOnlyForAnAccountItDoesNotKnow) {
    // Told with the reason's code, not as a failure without one.
    Await(Authenticate::Login(AuthType::Apple));
    EXPECT_THAT(events, ElementsAre(QString::number(int(AuthError::OperationNotAllowed))));

    BehaveAsApple();
    Answer(Authenticate::Login(AuthType::Apple), "test-sam");
    // No button is clicked, yet the await ends: the account is known by now, so no sheet has to be
    // answered.
    EXPECT_EQ(Await(SignInWithAppleHelper::GetCredential())->rawNonce.size(), 32);
    // Overwrites the remembered id with one that matches no account. The next login must show the
    // sheet again, or `Answer` would have no button to click.
    Preferences::Ins().SetString(SignInWithAppleHelper::AppleUserIdKey, "revoked");
    EXPECT_THAT(Answer(Authenticate::Login(AuthType::Apple), "test-sam"), ElementsAre("in"));

    EXPECT_FALSE(Await(CloudFunctionHelper::GetRefreshToken("code")).isEmpty());
    EXPECT_TRUE(Await(CloudFunctionHelper::RevokeToken("code")));
    // From here the Apple endpoints answer with status 500. The helpers report that as an empty
    // token and as false, so callers must check the result, not wait for an exception.
    Services().router.Override("apple-", {.status = 500});
    EXPECT_EQ(Await(CloudFunctionHelper::GetRefreshToken("code")), "");
    EXPECT_FALSE(Await(CloudFunctionHelper::RevokeToken("code")));
}

TEST_F(AccountsTest, RemoteValuesReplaceDefaultsWhereTheyConvert) {
    RemoteConfig::Init();
    EXPECT_FALSE(RemoteConfig::GetBool("enable_banner_ads", false));
    FirebaseManager::Init();
    // The values arrive some time after `Init`, so the test polls until the fallback `false` gives
    // way to the fetched `true`. It asserts because the next lines need the fetched values.
    ASSERT_TRUE(Eventually([] { return RemoteConfig::GetBool("enable_banner_ads", false); }));
    EXPECT_EQ(RemoteConfig::GetInt("time_show_inter_ads", 1), 30);
    // The key exists but holds a boolean, which does not convert to a number, so the caller's 7
    // comes back just as it would for a missing key.
    EXPECT_EQ(RemoteConfig::GetInt("enable_banner_ads", 7), 7);
    EXPECT_EQ(RemoteConfig::GetString("missing", "mine"), "mine");
}

TEST_F(AccountsTest, RemindersAreScheduledInTheBackgroundOnly) {
    // Held by reference, so the checks below see the schedule change with each pause and resume.
    // The cast throws if another implementation is installed.
    const auto& scheduled =
        dynamic_cast<DesktopNotifications&>(LocalNotifications::Ins()).Scheduled();
    const auto at = [](int day, int hour) {
        return QDateTime(QDate(2030, 5, day), QTime(hour, 0));
    };
    PushNotification::Init();
    // Lies before every clock time used below, so it must add nothing to the count of seven.
    PushNotification::AddNotification("Past", "", at(1, 1));
    // Pairs the hour of pausing with the first reminder. Reminders fall at 8:00 and 20:00: pausing
    // at 10:00 gives 20:00 the same day, but 19:00 is too close to 20:00 and moves on to 8:00 the
    // next day.
    for (const auto& [hour, first] : {std::pair(10, at(1, 20)), {19, at(2, 8)}, {22, at(2, 8)}}) {
        Clock::Ins().SetNow(at(1, hour));
        Runtime::Current().SetPaused(true);
        // The first is the test notification, since the log is on.
        ASSERT_EQ(scheduled.size(), 7);
        EXPECT_EQ(scheduled.begin()->second.fireTime, at(1, hour).addSecs(300));
        EXPECT_EQ(std::next(scheduled.begin())->second.fireTime, first);
        // Six reminders stand twelve hours apart, so the last comes 5 * 12 = 60 hours after the
        // first: from 1 May 20:00 to 4 May 8:00. With the test notification that makes seven.
        EXPECT_EQ(scheduled.rbegin()->second.fireTime, first.addSecs(5 * 12 * 3600));
        Runtime::Current().SetPaused(false);
        EXPECT_TRUE(scheduled.empty());
    }

    // The banner is a window of its own, not an item on the stage, so it is looked up among the
    // application's windows.
    const auto bannerShown = [] {
        return std::ranges::any_of(QGuiApplication::allWindows(), [](const QWindow* window) {
            return window->objectName() == "notificationBanner" && window->isVisible();
        });
    };
    PushNotification::AddNotification("Ready", "Your picture is ready", 5);
    Runtime::Current().SetPaused(true);
    // The delay is 5 seconds: after 4 the banner must still be hidden, and after 4 + 3 = 7 it must
    // be up.
    Advance(4);
    EXPECT_FALSE(bannerShown());
    Advance(3);
    EXPECT_TRUE(bannerShown());
    Runtime::Current().SetPaused(false);
    EXPECT_TRUE(Eventually(std::not_fn(bannerShown)));
}

} // namespace
} // namespace zemko::test
