#include "app/backend/client/game_service.h"
#include "app/backend/config/game_config.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/manager/reboot.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_save_data.h"
#include "app/chat/companions/ai_lovers_manager.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/dialogs/rating_dialog.h"
#include "app/image/prompts/brower_tab.h"
#include "app/main/main_view.h"
#include "app/screens/account/account_tab.h"
#include "app/screens/account/user_reset.h"
#include "app/screens/games/ai_quiz_manager.h"
#include "app/screens/games/mini_game_popups.h"
#include "app/screens/games/mini_games.h"
#include "app/screens/premium/setting_popup.h"
#include "app/screens/premium/subscription_popup.h"
#include "app/screens/sign_in/login_popups.h"
#include "app/screens/sign_in/mail_popups.h"
#include "platform/base/files.h"
#include "platform/controls/theme_mode.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/covers.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/stage.h"
#include "platform/ports/cloud/cloud_auth.h"
#include "tests/journeys/chat/chat_journey.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>

#include <set>

namespace vela::test {
namespace {

using testing::IsEmpty;

/// What may be open over the chat as the app starts again.
enum class Front { GamesPage, CompanionsPage, GamesIntroduction, AccountPage, SignInPopup };

/// Each way by which the app starts again, from the main screen to where its boot ends.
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

    /// Alex has an account by e-mail, which is verified or not yet, and a guest is signed in.
    void AsGuestWithAVerifiedAddress() { MakeMailAccount(kEmail, kPassword, true); }
    void AsGuestWithAnUnverifiedAddress() { MakeMailAccount(kEmail, kPassword, false); }

    // The ways to start again, from whatever is in front. Each waits for where its boot ends: the
    // main screen, or the sign-in screens where nobody is signed in after it.
    void SignIn() {
        LoginPopup::Show();
        Click("Login/googleButton");
        Click("test-sam");
        ASSERT_TRUE(TextAppears("Login success! Welcome"));
        WaitForMain();
    }
    /// The backend finds the account's address unverified, and the user logs out from its question:
    /// the boot ends on the sign-in screens.
    void SignInThatTheBackendRefuses() {
        Services().router.Override("/login",
                                   {.body = R"({"code": 99, "err": "Unverified"})", .times = 1});
        LoginPopup::Show();
        Click("Login/googleButton");
        Click("test-sam");
        ASSERT_TRUE(TextAppears("You want to Logout!"));
        Click("yesButton");
        ASSERT_TRUE(AtTheSignIn());
    }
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
    /// What the reload view runs.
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
    void SignInByEmail() {
        LoginByEmailPopup::Show();
        Type("LoginByEmail/emailField", kEmail);
        Type("LoginByEmail/passwordField", kPassword);
        PressKey(Qt::Key_Return);
        ASSERT_TRUE(TextAppears("Login success!"));
        WaitForMain();
    }
    void SignInByEmailUnverified() {
        LoginByEmailPopup::Show();
        Type("LoginByEmail/emailField", kEmail);
        Type("LoginByEmail/passwordField", kPassword);
        PressKey(Qt::Key_Return);
        ASSERT_TRUE(Disappears("LoginByEmail"));
        ASSERT_TRUE(AtTheSignIn());
    }
    void Register() {
        LoginPopup::Show();
        Click("Login/createAccountButton");
        Type("RegisterWithMail/emailField", kEmail);
        Type("passwordField", kPassword);
        Type("rePasswordField", kPassword);
        Click("createButton");
        ASSERT_TRUE(TextAppears("You need verify email!"));
        ASSERT_TRUE(AtTheSignIn());
    }
    /// The backend has seen the account signed in elsewhere; the user is ended here too.
    void InvalidSession() {
        GameService::OnInvalidSession()();
        Click("yesButton");
        ASSERT_TRUE(AtTheSignIn());
    }

    /// The intro or the sign-in buttons are up.
    [[nodiscard]] bool AtTheSignIn() {
        return Eventually([this] { return IsShown("skipIntro") || IsShown("anonymousButton"); });
    }

    static constexpr auto kEmail = "ada@example.com";
    static constexpr auto kPassword = "secret";

protected:
    void Open(Front front) {
        switch (front) {
        case Front::GamesPage:
            OpenTab("games");
            ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
            Click("closeButton");
            ASSERT_TRUE(Disappears("IntroduceMiniGame"));
            break;
        case Front::GamesIntroduction:
            OpenTab("games");
            ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
            break;
        case Front::CompanionsPage:
            OpenTab("companions");
            break;
        case Front::AccountPage:
            OpenAccount();
            break;
        case Front::SignInPopup:
            LoginPopup::Show();
            ASSERT_TRUE(Appears("Login/googleButton"));
            break;
        }
        ASSERT_TRUE(Disappears("LoadingPopup"));
    }

    /// From now on, notes each page that is enabled and each popup of a page that opens. A page
    /// is made when it is first opened.
    void Watch(Front front) {
        std::vector<QQuickItem*> pages;
        for (QQuickItem* page : FindInTree<TabMiniGameManager>(Stage::Ins().Root()))
            pages.push_back(page);
        for (QQuickItem* page : FindInTree<AILoversManager>(Stage::Ins().Root()))
            pages.push_back(page);
        if (front != Front::AccountPage && front != Front::SignInPopup)
            ASSERT_THAT(pages, testing::Not(IsEmpty()));
        for (QQuickItem* page : pages) {
            QObject::connect(page, &QQuickItem::visibleChanged, &watching, [this, page] {
                if (page->isVisible())
                    enabled.insert(page->metaObject()->className());
            });
        }
        const QList<UIPopup*> before = Popups::Ins().Open();
        Covers::Ins().changed.Add(&watching, [this, before] {
            for (UIPopup* popup : Popups::Ins().Open()) {
                if (!before.contains(popup) &&
                    (popup->name == "IntroduceMiniGame" || popup->name == "LoadingPopup"))
                    opened.insert(popup->name.toStdString());
            }
        });
    }

    /// The page in front of the main screen.
    int PageInFront() {
        return Find("Main")->property("pages").value<zemko::UIPages*>()->CurrTabIndex();
    }

    /// The popups that are open, but the notices, which close by themselves.
    static std::set<std::string> OpenPopups() {
        std::set<std::string> open;
        for (const UIPopup* popup : Popups::Ins().Open()) {
            if (popup->name != "MiniNotification")
                open.insert(popup->name.toStdString());
        }
        return open;
    }

    QObject watching;
    std::set<std::string> enabled;
    std::set<std::string> opened;
};

/// One way to start again, and what may be open as it is taken.
struct RebootPath {
    const char* name;
    RebootCause cause;
    void (RebootJourney::*before)();
    void (RebootJourney::*reboot)();
    std::vector<Front> fronts;

    friend void PrintTo(const RebootPath& path, std::ostream* out) { *out << path.name; }
};

using enum Front;
const std::vector<Front> kPages = {GamesPage, CompanionsPage};
const std::vector<Front> kAll = {GamesPage, CompanionsPage, GamesIntroduction, AccountPage};

// Every cause has a row at least (RebootPaths.NameEveryCause); each row is taken from each of its
// fronts.
// clang-format off
const RebootPath kRebootPaths[] = {
    {"sign-in", RebootCause::SignIn, &RebootJourney::AsGuest, &RebootJourney::SignIn, kAll},
    {"sign-in-refused", RebootCause::SignIn, &RebootJourney::AsGuest,
     &RebootJourney::SignInThatTheBackendRefuses, {AccountPage}},
    {"link-switch", RebootCause::AccountSwitch, &RebootJourney::AsGuestWhoseLinkIsTaken,
     &RebootJourney::SwitchAfterAFailedLink, kAll},
    {"email-sign-in", RebootCause::EmailSignIn, &RebootJourney::AsGuestWithAVerifiedAddress,
     &RebootJourney::SignInByEmail, {GamesIntroduction, AccountPage}},
    {"unverified-sign-in", RebootCause::UnverifiedEmailSignIn,
     &RebootJourney::AsGuestWithAnUnverifiedAddress, &RebootJourney::SignInByEmailUnverified,
     {GamesIntroduction, AccountPage}},
    {"registration", RebootCause::Registration, &RebootJourney::AsGuest, &RebootJourney::Register,
     {CompanionsPage, AccountPage}},
    {"logout-guest", RebootCause::UserReset, &RebootJourney::AsSam,
     &RebootJourney::LogOutAndGoOnAsAGuest, kPages},
    {"logout-sign-in", RebootCause::UserReset, &RebootJourney::AsSam,
     &RebootJourney::LogOutAndSignIn, kPages},
    {"reload", RebootCause::UserReset, &RebootJourney::AsGuest, &RebootJourney::Reload, kAll},
    {"invalid-session", RebootCause::InvalidSession, &RebootJourney::AsGuest,
     &RebootJourney::InvalidSession, {CompanionsPage, GamesIntroduction, AccountPage, SignInPopup}},
    {"developer-reset", RebootCause::DeveloperReset, &RebootJourney::AsDeveloper,
     &RebootJourney::DeveloperReset, kAll},
};
// clang-format on

std::string NameOf(const RebootPath& path) {
    std::string name = path.name;
    std::erase(name, '-');
    return name;
}

const char* NameOf(Front front) {
    switch (front) {
    case Front::GamesPage:
        return "games";
    case Front::CompanionsPage:
        return "companions";
    case Front::GamesIntroduction:
        return "games-introduction";
    case Front::AccountPage:
        return "account";
    case Front::SignInPopup:
        return "sign-in-popup";
    }
    return "";
}

// Every cause of starting again has its row, with what may be open as it is taken.
TEST(RebootPaths, NameEveryCause) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<RebootCause>>([](auto cause) {
        EXPECT_TRUE(std::ranges::any_of(kRebootPaths, [&](const RebootPath& path) {
            return path.cause == cause.value && !path.fronts.empty();
        })) << cause.name;
    });
}

// "Reboot" is raised through Reboot() alone, which names why; everywhere else it is only heard.
TEST(RebootPaths, AreTakenThroughTheOnePlace) {
    static const QRegularExpression listening(
        R"re(Named\("Reboot"\)\.Add\(|^gameEvent: "Reboot"$)re");
    const QString root = VELA_SOURCE_DIR;
    QStringList others;
    for (const QString& folder : {"/app", "/framework", "/platform", "/assets"}) {
        for (QDirIterator files(root + folder, {"*.cpp", "*.h", "*.qml", "*.js", "*.json"},
                                QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = files.next();
            if (path.endsWith("/app/backend/manager/reboot.cpp"))
                continue;
            const QStringList lines = QString::fromUtf8(Files::Read(path)).split('\n');
            for (qsizetype at = 0; at < lines.size(); ++at) {
                const QString line = lines[at].trimmed();
                if (line.contains("\"Reboot\"") && !line.startsWith("//") &&
                    !listening.match(line).hasMatch())
                    others << path.mid(root.size() + 1) + ":" + QString::number(at + 1);
            }
        }
    }
    EXPECT_THAT(others, IsEmpty());
}

std::vector<std::tuple<RebootPath, Front>> EveryPathFromEachFront() {
    std::vector<std::tuple<RebootPath, Front>> cases;
    for (const RebootPath& path : kRebootPaths) {
        for (const Front front : path.fronts)
            cases.emplace_back(path, front);
    }
    return cases;
}

class PageInFrontJourney : public RebootJourney,
                           public testing::WithParamInterface<std::tuple<RebootPath, Front>> {};

// Where the boot ends, only what belongs there is open: the account page after a sign-in that ends
// on the main screen, nothing over the sign-in screens. The boot ends on the chat, and the page
// that was in front before it runs none of its hooks again behind the splash, and opens nothing
// there: neither the games' introduction nor the companions' loading popup.
TEST_P(PageInFrontJourney, NothingOfTheLastSessionStaysOrRunsAsTheAppStartsAgain) {
    const auto& [path, front] = GetParam();
    (this->*path.before)();
    Open(front);
    Watch(front);
    (this->*path.reboot)();
    const bool atMain = IsShown("Main") && !IsShown("Splash");
    std::set<std::string> belongs;
    if (atMain && front == Front::AccountPage && EndsSignedIn(path.cause))
        belongs.insert("Account");
    EXPECT_EQ(OpenPopups(), belongs);
    Screenshot("reboot-" + QString::fromStdString(NameOf(path)) + "-from-" + NameOf(front));
    if (!atMain)
        WaitForMain();
    EXPECT_EQ(PageInFront(), MainView::Chat);
    if (IsShown("Account")) {
        PressKey(Qt::Key_Escape);
        ASSERT_TRUE(Disappears("Account"));
    }
    Advance(2);
    EXPECT_THAT(enabled, IsEmpty());
    EXPECT_THAT(opened, IsEmpty());

    // The page itself still works once it is opened.
    if (front == Front::GamesPage || front == Front::GamesIntroduction) {
        OpenTab("games");
        EXPECT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
    } else if (front == Front::CompanionsPage) {
        OpenTab("companions");
        EXPECT_TRUE(Appears("LoadingPopup"));
    }
}

INSTANTIATE_TEST_SUITE_P(, PageInFrontJourney, testing::ValuesIn(EveryPathFromEachFront()),
                         [](const auto& info) {
                             std::string front = NameOf(std::get<1>(info.param));
                             std::erase(front, '-');
                             return NameOf(std::get<0>(info.param)) + "_" + front;
                         });

/// What the session that ends leaves for later: the banner's return after each popup that hides it
/// has closed, two confirmations in the queue, the first of them open, "Rating" waiting for the
/// queue to empty, and an interstitial with the subscription offer due in a second.
class SessionEndJourney : public RebootJourney {
protected:
    void LeaveForLater() {
        ASSERT_NO_FATAL_FAILURE(LeaveTheBannerToComeBack());
        UserSaveData::Ins().ratingDone = true;
        ConfirmDialog::Show("Delete?", "The first question", {}, {});
        ConfirmDialog::Show("Delete?", "The second question", {}, {});
        BasePopup::Show("Rating", PopupShowMethod::QUEUE_EMPTY);
        GameManager& manager = GameManager::Ins();
        for (int call = 0; call <= manager.IntervalShowInterAds; ++call)
            manager.ShowInterAds(true, 1);
        ASSERT_TRUE(TextAppears("The first question"));
        ASSERT_EQ(Popups::Ins().QueueSize(), 2);
        ASSERT_FALSE(IsShown("Rating"));
    }

    /// Each popup that hides the banner while it is open, closed a moment before: each has left the
    /// banner to come back a little later.
    void LeaveTheBannerToComeBack() {
        GameManager& manager = GameManager::Ins();
        if (!manager.CurrAds)
            manager.CurrAds = &banner;
        RatingDialog::Show();
        SettingPopup::Show();
        SubscriptionPopup::Show();
        SettingGamePopup::Show(GameConfig::Ins().MiniGames.front());
        AIQuizLangugePopup::Show("English");
        ImageBrowerPopup::Show(QImage(8, 8, QImage::Format_RGB32), "A stag");
        const std::set<std::string> hiding = {"Rating",      "Setting",       "Subscription",
                                              "SettingGame", "AIQuizLanguge", "ImageBrower"};
        ASSERT_TRUE(Eventually([&] { return OpenPopups() == hiding; }))
            << testing::PrintToString(OpenPopups());
        for (UIPopup* popup : Popups::Ins().Open())
            popup->Hide();
        ASSERT_TRUE(Eventually([] { return OpenPopups().empty(); }));
    }

    /// Long enough for the delayed offer, and for every popup that hides to hand its turn on.
    void ExpectNothingOfItLater() {
        for (int second = 0; second < 3; ++second) {
            Advance(1);
            ASSERT_FALSE(ShowsText("The second question"));
            ASSERT_THAT(OpenPopups(), IsEmpty());
        }
        ASSERT_EQ(Popups::Ins().QueueSize(), 0);
    }

    /// Stands for the native ad where none has loaded.
    QQuickItem banner;
};

std::vector<RebootCause> EveryCause() {
    std::vector<RebootCause> causes;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<RebootCause>>(
        [&](auto cause) { causes.push_back(cause.value); });
    return causes;
}

class EveryCauseJourney : public SessionEndJourney,
                          public testing::WithParamInterface<RebootCause> {};

// Whatever the cause, nothing that the last session queued, kept waiting or left for later comes
// up over the splash or the next session: of the calls that the clock holds as the app starts
// again, each has ended with the session, or says why it outlives it.
TEST_P(EveryCauseJourney, EndsWhatTheLastSessionLeftForLater) {
    LeaveForLater();
    const std::vector<Clock::PendingCall> pending = Clock::Ins().Pending();
    ASSERT_THAT(pending, testing::Not(IsEmpty()));
    Reboot(GetParam());
    EXPECT_THAT(OutlivedTheSession(pending), IsEmpty());
    EXPECT_FALSE(ShowsText("The second question"));
    WaitForMain();
    ASSERT_NO_FATAL_FAILURE(ExpectNothingOfItLater());

    // The next session's queue works as before.
    ConfirmDialog::Show("Delete?", "A new question", {}, {});
    EXPECT_TRUE(TextAppears("A new question"));
}

INSTANTIATE_TEST_SUITE_P(, EveryCauseJourney, testing::ValuesIn(EveryCause()),
                         [](const auto& info) {
                             return std::string(boost::describe::enum_to_string(info.param, "?"));
                         });

// Two questions in the queue, then a reset: the first-start introduction comes up alone, and the
// second question, whose buttons would act for the user who has gone, never does.
TEST_F(SessionEndJourney, AResetLeavesTheIntroductionAlone) {
    LeaveForLater();
    UserReset::ResetAndReboot(false);
    ASSERT_TRUE(AtTheSignIn());
    Screenshot("reboot-reset-over-questions");
    ASSERT_FALSE(ShowsText("The second question"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
    WaitForMain();
    ExpectNothingOfItLater();
}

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
                         testing::Values(RebootPath{"sign-in", RebootCause::SignIn,
                                                    &RebootJourney::AsSamThenAGuest,
                                                    &RebootJourney::SignInFromTheAccountPage},
                                         RebootPath{"link-switch", RebootCause::AccountSwitch,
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
