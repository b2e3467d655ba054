#include "app/backend/profile/user_property.h"
#include "app/chat/companions/ai_lovers_manager.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/main/main_view.h"
#include "app/screens/account/account_tab.h"
#include "app/screens/account/user_reset.h"
#include "app/screens/games/mini_games.h"
#include "app/screens/premium/subscription_popup.h"
#include "app/screens/sign_in/login_popups.h"
#include "platform/controls/theme_mode.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/covers.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/stage.h"
#include "platform/ports/cloud/cloud_auth.h"
#include "tests/journeys/chat/chat_journey.h"

#include <set>

namespace vela::test {
namespace {

using testing::IsEmpty;

/// Each way by which the app starts again, from the main screen back to it.
class RebootJourney : public ChatJourney {
public:
    void OpenAccount() {
        Click("accountButton");
        ASSERT_TRUE(Appears("Account/pageInfo"));
    }

    void SignInWithGoogle(const QString& account = "test-sam") {
        LoginPopup::Show();
        Click("Login/googleButton");
        Click(account);
        ASSERT_TRUE(TextAppears("Login success! Welcome"));
    }

    /// The account chooses the dark theme, and its document keeps the choice.
    void KeepInTheCloud() {
        UserProperty::SetDarkTheme(1);
        UserProperty::SetDarkTheme(0);
        Advance(30);
    }

    // What is signed in before.
    void AsGuest() {}
    void AsSam() {
        SignInWithGoogle();
        WaitForMain();
    }
    /// Sam, whose account keeps the dark theme, has logged out.
    void AsSamThenAGuest() {
        AsSam();
        KeepInTheCloud();
        OpenAccount();
        Click("logoutButton");
        WaitForMain();
    }
    /// Sam has signed in on this machine before, and the guest now links Sam's account.
    void AsGuestWhoseLinkIsTaken() {
        AsSam();
        KeepInTheCloud();
        CloudAuth::Ins().SignOut();
        Restart();
        WaitForMain();
    }
    void AsDeveloper() {
        OverrideSettings("GlobalConfig", R"({"selectedProfileId": 2})");
        Restart();
        WaitForMain();
    }

    // The ways to start again, from the page in front; each ends on the main screen.
    void SignInFromTheAccountPage() {
        OpenAccount();
        Click("loginButton");
        Click("Login/googleButton");
        Click("test-sam");
        ASSERT_TRUE(TextAppears("Login success! Welcome"));
        WaitForMain();
    }
    void LogOutAndGoOnAsAGuest() {
        OpenAccount();
        Click("logoutButton");
        WaitForMain();
    }
    void LogOutAndSignIn() {
        OpenAccount();
        Click("logoutButton");
        Click("skipIntro");
        Click("googleButton");
        Click("test-alex");
        WaitForMain();
    }
    /// What the reload view and an invalid session run.
    void Reload() {
        UserReset::ResetAndReboot(false);
        WaitForMain();
    }
    void SwitchAfterAFailedLink() {
        LinkAccountPopup::Show();
        Click("LinkAccount/googleButton");
        Click("test-sam");
        ASSERT_TRUE(TextAppears("Login success! Welcome"));
        WaitForMain();
    }
    void DeveloperReset() {
        PressKey(Qt::Key_F4);
        PressKey(Qt::Key_F1);
        Click("btnLogout");
        WaitForMain();
    }

protected:
    void OpenPage(const QString& page) {
        OpenTab(page);
        if (page == "games") {
            ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
            Click("closeButton");
            ASSERT_TRUE(Disappears("IntroduceMiniGame"));
        }
        ASSERT_TRUE(Disappears("LoadingPopup"));
    }

    /// From now on, notes each page that is enabled and each popup of a page that opens.
    void Watch() {
        std::vector<QQuickItem*> pages;
        for (QQuickItem* page : FindInTree<TabMiniGameManager>(Stage::Ins().Root()))
            pages.push_back(page);
        for (QQuickItem* page : FindInTree<AILoversManager>(Stage::Ins().Root()))
            pages.push_back(page);
        ASSERT_THAT(pages, testing::Not(IsEmpty()));
        for (QQuickItem* page : pages) {
            QObject::connect(page, &QQuickItem::visibleChanged, &watching, [this, page] {
                if (page->isVisible())
                    enabled.insert(page->metaObject()->className());
            });
        }
        Covers::Ins().changed.Add(&watching, [this] {
            for (const UIPopup* popup : Popups::Ins().Open()) {
                if (popup->name == "IntroduceMiniGame" || popup->name == "LoadingPopup")
                    opened.insert(popup->name.toStdString());
            }
        });
    }

    /// The page in front of the main screen.
    int PageInFront() {
        return Find("Main")->property("pages").value<zemko::UIPages*>()->CurrTabIndex();
    }

    QObject watching;
    std::set<std::string> enabled;
    std::set<std::string> opened;
};

struct RebootPath {
    const char* name;
    void (RebootJourney::*before)();
    void (RebootJourney::*reboot)();

    friend void PrintTo(const RebootPath& path, std::ostream* out) { *out << path.name; }
};

const RebootPath kRebootPaths[] = {
    {"sign-in", &RebootJourney::AsGuest, &RebootJourney::SignInFromTheAccountPage},
    {"logout-guest", &RebootJourney::AsSam, &RebootJourney::LogOutAndGoOnAsAGuest},
    {"logout-sign-in", &RebootJourney::AsSam, &RebootJourney::LogOutAndSignIn},
    {"reload", &RebootJourney::AsGuest, &RebootJourney::Reload},
    {"link-switch", &RebootJourney::AsGuestWhoseLinkIsTaken,
     &RebootJourney::SwitchAfterAFailedLink},
    {"developer-reset", &RebootJourney::AsDeveloper, &RebootJourney::DeveloperReset},
};

std::string NameOf(const RebootPath& path) {
    std::string name = path.name;
    std::erase(name, '-');
    return name;
}

class PageInFrontJourney : public RebootJourney,
                           public testing::WithParamInterface<std::tuple<RebootPath, QString>> {};

// The boot ends on the chat. The page that was in front before it runs none of its hooks again
// behind the splash, and opens nothing there: neither the games' introduction nor the companions'
// loading popup.
TEST_P(PageInFrontJourney, NoOtherPageRunsItsHooksAsTheAppStartsAgain) {
    const auto& [path, page] = GetParam();
    (this->*path.before)();
    OpenPage(page);
    Watch();
    (this->*path.reboot)();
    EXPECT_EQ(PageInFront(), MainView::Chat);
    if (IsShown("Account")) {
        PressKey(Qt::Key_Escape);
        ASSERT_TRUE(Disappears("Account"));
    }
    Advance(2);
    EXPECT_THAT(enabled, IsEmpty());
    EXPECT_THAT(opened, IsEmpty());
    Screenshot("reboot-" + QString::fromStdString(NameOf(path)) + "-from-" + page);

    // The page itself still works once it is opened.
    OpenTab(page);
    if (page == "games")
        EXPECT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
    else
        EXPECT_TRUE(Appears("LoadingPopup"));
}

INSTANTIATE_TEST_SUITE_P(, PageInFrontJourney,
                         testing::Combine(testing::ValuesIn(kRebootPaths),
                                          testing::Values("games", "companions")),
                         [](const auto& info) {
                             return NameOf(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).toStdString();
                         });

/// The account page, open while the app starts again for another user.
class AccountPageJourney : public RebootJourney, public testing::WithParamInterface<RebootPath> {
protected:
    /// Visible and not faded out, so that the user can read it.
    bool Legible(const QString& path) {
        const QQuickItem* item = FindNow(path);
        for (const QQuickItem* at = item; at; at = at->parentItem()) {
            if (at->opacity() <= 0)
                return false;
        }
        return item;
    }

    void BuyAPlan() {
        SubscriptionPopup::Show();
        ASSERT_TRUE(Appears("Subscription/objButtons1"));
        Click("Subscription/plan1/purchaseButton");
        Click("TestPurchaseSheet/buyButton");
        Click("yesButton");
        ASSERT_TRUE(Disappears("Subscription"));
        ASSERT_TRUE(Eventually([this] { return ShowsText("Monthly"); }));
    }

    QString SwitchReads() { return TextOf("Account/statusText"); }

    /// Nothing on the page belongs to the guest who has gone, and the switch shows the theme in
    /// force.
    void ExpectNothingOfTheGuest() {
        EXPECT_FALSE(IsShown("Account/HaveSubSubscription"));
        EXPECT_FALSE(ShowsText("Monthly"));
        EXPECT_FALSE(Legible("Account/userName") && TextOf("Account/userName") == "Guest");
        EXPECT_FALSE(ShowsText(guestId));
        EXPECT_EQ(SwitchReads(), ThemeMode::Ins().IsDark() ? "On" : "Off");
    }

    QString guestId;
};

// Sam's account keeps the dark theme; the guest after Sam takes the light one and a plan, and then
// signs in to Sam's account from the open account page, or links it.
TEST_P(AccountPageJourney, ShowsTheNextAccountsStateOrNothing) {
    const RebootPath& path = GetParam();
    (this->*path.before)();
    OpenAccount();
    Click("themeToggle");
    ASSERT_TRUE(
        Eventually([this] { return !ThemeMode::Ins().IsDark() && SwitchReads() == "Off"; }));
    BuyAPlan();
    guestId = TextOf("Account/txtUserId").mid(QString("User ID: ").size());
    ASSERT_FALSE(guestId.isEmpty());

    if (path.reboot == &RebootJourney::SignInFromTheAccountPage) {
        Click("loginButton");
        Click("Login/googleButton");
    } else {
        Click("linkButton");
        Click("LinkAccount/googleButton");
    }
    Click("test-sam");
    ASSERT_TRUE(TextAppears("Login success! Welcome"));
    {
        SCOPED_TRACE("as the app starts again");
        EXPECT_TRUE(ShowsText("Signed in as sam@example.com"));
        EXPECT_FALSE(Legible("Account/txtCredits"));
        ExpectNothingOfTheGuest();
        Advance(0.5);
        ExpectNothingOfTheGuest();
    }
    WaitForMain();
    ASSERT_TRUE(IsShown("Account/pageInfo"));
    {
        SCOPED_TRACE("once it has");
        EXPECT_TRUE(Eventually([] { return ThemeMode::Ins().IsDark(); }));
        ASSERT_TRUE(Appears("Account/NotSubSubscription"));
        ExpectNothingOfTheGuest();
        EXPECT_TRUE(Legible("Account/txtCredits"));
        EXPECT_TRUE(Legible("Account/userName"));
        EXPECT_EQ(TextOf("Account/userName"), "Sam Okafor");
        Screenshot("account-after-" + QString::fromStdString(NameOf(path)));
    }
    Click("themeToggle");
    EXPECT_TRUE(
        Eventually([this] { return !ThemeMode::Ins().IsDark() && SwitchReads() == "Off"; }));
}

INSTANTIATE_TEST_SUITE_P(, AccountPageJourney,
                         testing::Values(RebootPath{"sign-in", &RebootJourney::AsSamThenAGuest,
                                                    &RebootJourney::SignInFromTheAccountPage},
                                         RebootPath{"link-switch",
                                                    &RebootJourney::AsGuestWhoseLinkIsTaken,
                                                    &RebootJourney::SwitchAfterAFailedLink}),
                         [](const auto& info) { return NameOf(info.param); });

// An answer that fails after a sign-in leaves the page without a plan, not with the last one's.
TEST_F(AccountPageJourney, AFailedAnswerLeavesNoPlanOfTheLastAccount) {
    OpenAccount();
    BuyAPlan();

    Click("loginButton");
    Click("Login/googleButton");
    Click("test-sam");
    ASSERT_TRUE(TextAppears("Login success! Welcome"));
    Services().router.Override("getUserInfo", {.status = 500});
    Screenshot("account-during-reboot");
    WaitForMain();
    Advance(5);
    EXPECT_FALSE(IsShown("Account/HaveSubSubscription"));
    EXPECT_FALSE(IsShown("Account/NotSubSubscription"));
    EXPECT_FALSE(ShowsText("Monthly"));
    EXPECT_EQ(TextOf("Account/txtUserId"), "User ID: -");
}

// A notice over the tab, such as the one that a sign-in leaves, is not a page in front of it: the
// games' introduction opens at once beneath it.
TEST_F(RebootJourney, TheIntroductionOpensAtOnceUnderANotice) {
    MiniNotificationPopup::Show("Login success! Welcome sam@example.com");
    OpenTab("games");
    EXPECT_TRUE(IsShown("MiniNotification"));
    EXPECT_TRUE(IsShown("IntroduceMiniGame/buttonPlay"));
}

} // namespace
} // namespace vela::test
