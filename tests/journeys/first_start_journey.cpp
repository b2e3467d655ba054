/*
 * Plays a new user's way through the app by clicks, typing and keys: the intro, the sign-in forms,
 * the main screen, refused logins and sessions that end. The tests share WaitForMain, which also
 * gets past an intro, and then check what is shown, who is signed in and whether the app is
 * quitting. Server answers are changed through the router of the local services, with the override
 * put in place after Restart and before the next wait. ASSERT guards steps that later ones depend
 * on, while EXPECT lets the test go on.
 */
#include "app/backend/client/game_service.h"
#include "app/backend/profile/currencies.h"
#include "app/common/loading/loading_popup.h"
#include "app/main/main_view.h"
#include "app/screens/sign_in/login_popups.h"
#include "app/screens/sign_in/mail_popups.h"
#include "platform/engine/messages.h"
#include "platform/ports/cloud/cloud_auth.h"
#include "tests/support/device/test_device.h"
#include "tests/support/journey/journey.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QTest>

namespace vela::test {
namespace {

using namespace testing;

constexpr auto kEmail = "ada@example.com";

class FirstStartJourney : public Journey {
protected:
    // Needs a signed-in user, since value() fails on an empty result. It returns a copy, so an id
    // taken from it can be compared after a later sign-in.
    static CloudUser User() { return CloudAuth::Ins().CurrentUser().value(); }

    // Starts from the sign-in buttons and submits with Return instead of the form's button. It
    // does not wait for an outcome, so each caller checks its own: the form closing or an error
    // text.
    void SignInByEmail(const QString& password) {
        Click("signInByEmailButton");
        Type("LoginByEmail/emailField", kEmail);
        Type("LoginByEmail/passwordField", password);
        PressKey(Qt::Key_Return);
    }
};

TEST_F(FirstStartJourney, TheIntroLeadsToTheMainScreenOnceAndLaterStartsGoStraightThere) {
    for (const QString page : {"1", "2", "3"}) {
        ASSERT_TRUE(Appears("nextButton"));
        Screenshot("intro-" + page);
        EXPECT_EQ(TextOf("nextButton"), page == "3" ? "Get Started" : "Next");
        EXPECT_EQ(IsShown("skipIntro"), page != "3");
        Click("nextButton");
        // Every page has a "nextButton", so without this pause the next round could find the old
        // page's button and read its text.
        Advance(0.3);
    }
    WaitForMain();
    EXPECT_TRUE(User().isAnonymous);
    EXPECT_GT(TokenCredit::Value(), 0);
    EXPECT_EQ(TextOf("creditText"),
              QString("You have %1/10 credit left").arg(TokenCredit::Value()));
    Screenshot("main");

    // Waits for "Main" itself because WaitForMain would also pass through an intro, and so hide
    // one that was wrongly shown a second time.
    Restart();
    ASSERT_TRUE(Appears("Main"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// A keyboard user of a new install, after one click in the window: Tab goes round the intro's
// controls from the first key, and Enter and Space act on them. After a logout, the same for the
// intro again and the sign-in buttons that follow it.
TEST_F(FirstStartJourney, TheIntroAndTheSignInButtonsTakeTheKeyboardFromTheFirstKey) {
    const auto clickInTheWindow = [] {
        QTest::mouseClick(Stage::Ins().Window(), Qt::LeftButton, {}, QPoint(20, 120));
    };
    ASSERT_TRUE(Appears("nextButton"));
    Advance(1);
    clickInTheWindow();
    Frames();
    ExpectTabReachesEveryControl("the intro");
    TabTo("nextButton");
    Screenshot("intro-by-keyboard");
    PressKey(Qt::Key_Return);
    Advance(0.5);
    PressKey(Qt::Key_Space);
    Advance(0.5);
    // Return and Space have each turned one page, so the third page's text proves that both keys
    // worked.
    ASSERT_EQ(TextOf("nextButton"), "Get Started");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Disappears("nextButton"));
    WaitForMain();

    LinkAccountPopup::Show();
    Click("googleButton");
    Click("test-sam");
    ASSERT_TRUE(TextAppears("Link account success"));
    Click("accountButton");
    Click("logoutButton");
    // The first intro ended in the main screen. This one must end at the sign-in buttons, because
    // the logout left no user to go on with.
    ASSERT_TRUE(Appears("skipIntro"));
    Advance(1);
    clickInTheWindow();
    Frames();
    TabTo("skipIntro");
    PressKey(Qt::Key_Space);
    ASSERT_TRUE(Appears("signInByEmailButton"));
    Advance(1);
    ExpectTabReachesEveryControl("the sign-in buttons after a logout");
    TabTo("signInByEmailButton");
    Screenshot("sign-in-by-keyboard");
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(Appears("LoginByEmail"));
}

TEST_F(FirstStartJourney, RebootsInARowAndInMidBootEndInOneBoot) {
    WaitForMain();
    int arrivals = 0;
    // Added after the first WaitForMain, so the arrival of the initial start is not counted and
    // only the reboots can raise the number.
    GameEvents::Named("GoToMain").Add(nullptr, [&] { ++arrivals; });
    // Leaves state for the reboot to undo: another tab in front and tab changes locked. The last
    // two checks fail if either survives.
    MainView::Ins()->GoTabGame();
    MainView::Ins()->SetNoChangeTab(true);
    Screenshot("main-games-locked");

    // Two requests come back to back and a third 0.7 seconds later, while the boot they caused is
    // still under way. Together they may reach the main screen only once.
    GameEvents::Raise("Reboot");
    GameEvents::Raise("Reboot");
    Advance(0.7);
    GameEvents::Raise("Reboot");
    WaitForMain();
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(IsShown("generalChat"));
    EXPECT_TRUE(Find("botsTab")->isEnabled());
}

TEST_F(FirstStartJourney, AGuestRegistersVerifiesAndSignsInByEmail) {
    WaitForMain();
    LoginPopup::Show();
    Screenshot("login");
    Click("Login/createAccountButton");
    // Each row passes the checks of the rows before it and fails at the next: a leading space, a
    // password of five letters, a repeat that differs only in case. The last row is valid and
    // registers the address.
    const std::tuple<QString, QString, QString, QString> attempts[] = {
        {" ada@example.com", "secret", "secret", "Email invalid!"},
        {kEmail, "short", "short", "Password weakness!"},
        {kEmail, "secret", "secreT", "Repassword wrong!"},
        {kEmail, "secret", "secret", "You need verify email!"}};
    for (const auto& [email, password, repeat, notice] : attempts) {
        Type("RegisterWithMail/emailField", email);
        Type("passwordField", password);
        Type("rePasswordField", repeat);
        Advance(3.5);
        Screenshot("register");
        Click("createButton");
        ASSERT_TRUE(TextAppears(notice)) << notice.toStdString();
    }

    // Until the address is verified, signing in leads back to the sign-in buttons.
    SignInByEmail("secret");
    ASSERT_TRUE(Disappears("LoginByEmail"));
    const QString link = Services().MailLink(kEmail);
    const QString mailbox =
        QString::fromUtf8(Await(Fetch(HttpRequest::Get(Services().Url("/mail")))).body);
    // The page holds the link as HTML, where "&" is written "&amp;", so the link is escaped before
    // the search. The request below uses the unescaped link, which verifies the address.
    EXPECT_THAT(mailbox.toStdString(),
                HasSubstr("<a href=\"" + link.toHtmlEscaped().toStdString()));
    Await(Fetch(HttpRequest::Get(link)));

    Advance(4);
    SignInByEmail("wrong password");
    ASSERT_TRUE(TextAppears("Error: WrongPassword"));
    // The refused password leaves the form open with its e-mail kept, so only the password is
    // typed again. This time the button submits it, not Return.
    Click("showPasswordButton");
    Screenshot("login-by-email");
    Type("passwordField", "secret");
    Click("signInButton");
    ASSERT_TRUE(Disappears("LoginByEmail"));
    WaitForMain();
    EXPECT_EQ(User().email, kEmail);

    ForgotPassPopup::Show();
    Type("emailField", kEmail);
    Screenshot("forgot-password");
    Click("resetButton");
    EXPECT_TRUE(TextAppears("Success!"));
}

// The e-mail form offers Apple only where Apple sign-in can work, and a provider that cannot work
// says why rather than giving no reason.
TEST_F(FirstStartJourney, TheEmailFormOffersAppleOnlyWhereItWorks) {
    WaitForMain();
    LoginByEmailPopup* form = LoginByEmailPopup::Show();
    ASSERT_TRUE(Appears("LoginByEmail/googleButton"));
    EXPECT_FALSE(IsShown("LoginByEmail/appleButton"));
    Screenshot("email-sign-in-without-apple");
    // With the button hidden, the popup is called directly to reach the refusal that a click could
    // not.
    form->Login(AuthType::Apple);
    EXPECT_TRUE(TextAppears("Error: OperationNotAllowed"));
    EXPECT_FALSE(ShowsText("Error: None"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("LoginByEmail"));

    // The override comes before Restart so that the new start runs with it, and the form then has
    // its Apple button.
    OverrideSettings("EngineSettings", R"({"platform": "Apple"})");
    Restart();
    WaitForMain();
    LoginByEmailPopup::Show();
    ASSERT_TRUE(Appears("LoginByEmail/appleButton"));
    Click("LoginByEmail/appleButton");
    Click("test-sam");
    EXPECT_TRUE(TextAppears("Login success!"));
    WaitForMain();
    EXPECT_EQ(User().email, "sam@example.com");
}

TEST_F(FirstStartJourney, TheMailboxIsOneTapAwayAndAnAddressThatDoesNotOpenCanBeCopied) {
    WaitForMain();
    // Registers without the form, which another test here covers, and leaves the address
    // unverified.
    RegisterByMail(kEmail, "secret");
    const QString mailbox = Services().Url("/mail");

    // Until the address is verified, the sign-in buttons come back, and nothing on this machine
    // opens an address.
    RefuseAddresses(true);
    Click("signInByEmailButton");
    Click("LoginByEmail/openMailboxButton");
    ASSERT_TRUE(Appears("AddressNotOpened/copyAddressButton"));
    EXPECT_EQ(TextOf("unopenedAddress"), mailbox);
    Click("copyAddressButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), mailbox);
    EXPECT_EQ(TextOf("copyAddressButton"), "Copied");
    Screenshot("address-not-opened");
    Click("closeAddressButton");
    ASSERT_TRUE(Disappears("AddressNotOpened"));
    EXPECT_TRUE(IsShown("LoginByEmail"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("LoginByEmail"));

    WaitForMain();
    Click("accountButton");
    Click("Account/btnPolicy");
    ASSERT_TRUE(Appears("AddressNotOpened"));
    EXPECT_TRUE(TextOf("unopenedAddress").startsWith("http"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("AddressNotOpened"));
    // The first Escape closed only the dialog on top. The account page under it needs its own.
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("Account"));

    RefuseAddresses(false);
    LoginByEmailPopup::Show();
    Click("LoginByEmail/openMailboxButton");
    EXPECT_EQ(OpenedAddresses().last(), mailbox);
    EXPECT_FALSE(IsShown("AddressNotOpened"));

    // "Mail" quits the app, yet only once the address could be copied.
    Restart();
    RefuseAddresses(true);
    // Refuses one login only. Code 99 opens the dialog whose "noButton" is the way to the mailbox.
    Services().router.Override("/login", {.body = R"({"code": 99, "err": "Refused"})", .times = 1});
    ASSERT_TRUE(TextAppears("You want to Logout!"));
    Click("noButton");
    ASSERT_TRUE(Appears("AddressNotOpened/closeAddressButton"));
    // Gives the app a second in which it could quit too early. Quitting must wait until the dialog
    // with the address is closed.
    Advance(1);
    EXPECT_FALSE(Runtime::Current().IsQuitting());
    Click("closeAddressButton");
    EXPECT_TRUE(Eventually([] { return Runtime::Current().IsQuitting(); }));
}

TEST_F(FirstStartJourney, LinkingKeepsTheGuestUnlessTheAccountBelongsToSomeoneElse) {
    // Runs twice with the same provider account. The first time the account is free and is linked
    // to the guest; the second time it already has a user, so the same clicks sign in as that
    // user.
    const auto link = [this] {
        WaitForMain();
        LinkAccountPopup::Show();
        Screenshot("link-account");
        Click("googleButton");
        Click("test-sam");
    };
    link();
    ASSERT_TRUE(TextAppears("Link account success"));
    const QString sam = User().userId;
    EXPECT_TRUE(IsShown("Main"));

    // Signing out before the restart makes the next start create a new guest, so the equal id at
    // the end can only come from the switch to the first user.
    CloudAuth::Ins().SignOut();
    Restart();
    link();
    ASSERT_TRUE(TextAppears("Login success! Welcome"));
    WaitForMain();
    EXPECT_EQ(User().userId, sam);
}

TEST_F(FirstStartJourney, EachRefusedLoginHasItsDialog) {
    WaitForMain();
    // Holds the HTTP status, the code in the body, a part of the dialog's text and the button that
    // leaves it. The last row answers with status 200, so there the refusal is known from the
    // body's code alone.
    const std::tuple<int, int, QString, QString> refusals[] = {
        {426, 426, "too old", "alertButton"},
        {503, 503, "under maintenance", "alertButton"},
        {401, 401, "signed in on another device", "alertButton"},
        {200, 99, "You want to Logout!", "noButton"}};
    for (const auto& [status, code, text, wayOut] : refusals) {
        Restart();
        const QString body = QString(R"({"code": %1, "err": "Refused"})").arg(code);
        Services().router.Override("/login", {.status = status, .body = body.toUtf8(), .times = 1});
        ASSERT_TRUE(TextAppears(text)) << code;
        Screenshot(QString("login-refused-%1").arg(code));
        Click(wayOut);
        EXPECT_TRUE(Eventually([] { return Runtime::Current().IsQuitting(); })) << code;
    }
    // "Mail" took the user to the mailbox of the local services.
    EXPECT_THAT(OpenedAddresses(), Contains(Services().Url("/mail")));
}

// The window manager's close quits as the app's own controls do, while everything, the window
// included, is still there.
TEST_F(FirstStartJourney, TheWindowsCloseQuitsTheApp) {
    WaitForMain();
    QQuickWindow* window = Stage::Ins().Window();
    QCloseEvent close;
    // sendEvent delivers the event before it returns, so the quitting state can be checked at
    // once, and the event may live on the stack.
    QCoreApplication::sendEvent(window, &close);
    EXPECT_TRUE(Runtime::Current().IsQuitting());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FirstStartJourney, AnAccountRefusedAgainForAnotherDeviceStopsWithOneAlert) {
    WaitForMain();
    // The body carries code 401 both times, so the outcome must be the same whether the HTTP
    // status reports success or refusal.
    for (const int status : {200, 401}) {
        Restart();
        Services().router.ClearRequests();
        // Without a "times" limit the override refuses every login, the repeated one too. The
        // requests were cleared after the restart, so the count below covers this start alone.
        Services().router.Override(
            "/login", {.status = status, .body = R"({"code": 401, "err": "Refused"})"});
        ASSERT_TRUE(TextAppears("signed in on another device")) << status;
        // Ten seconds leave room for further attempts or alerts. Exactly two requests, the first
        // and one repeat, and a single popup must remain.
        Advance(10);
        EXPECT_THAT(Services().router.Requests("/login"), SizeIs(2)) << status;
        EXPECT_THAT(Popups::Ins().Open(), SizeIs(1)) << status;
        Click("alertButton");
        EXPECT_TRUE(Eventually([] { return Runtime::Current().IsQuitting(); })) << status;
    }
}

TEST_F(FirstStartJourney, InvalidSessionsOpenOneDialogWhichStartsAfresh) {
    WaitForMain();
    const QString before = User().userId;
    // Two reports in a row stand for several calls that find the session invalid; the second must
    // not stack another dialog.
    GameService::OnInvalidSession()();
    GameService::OnInvalidSession()();
    EXPECT_THAT(Popups::Ins().Open(), SizeIs(1));

    Click("yesButton");
    ASSERT_TRUE(Appears("Intro"));
    WaitForMain();
    EXPECT_NE(User().userId, before);
    // A value above 999 shows the thousands separator, "1,234", and that the text follows a change
    // while the main screen is open.
    TokenCredit::SetValue(1234);
    EXPECT_TRUE(TextAppears("You have 1,234/10 credit left"));
}

TEST_F(FirstStartJourney, ARefreshThatCannotGetATokenFailsAndClosesItsPopup) {
    WaitForMain();
    // The refresh succeeds while a user is signed in, so the failure after the sign-out is due to
    // the missing user.
    EXPECT_TRUE(Await(GameService::ValidateToken(true)));

    CloudAuth::Ins().SignOut();
    EXPECT_FALSE(Await(GameService::ValidateToken(true)));
    EXPECT_EQ(LoadingPopup::Ins(), nullptr);
    EXPECT_TRUE(log.Contains("Fail To Refresh Token"));
}

} // namespace
} // namespace vela::test
