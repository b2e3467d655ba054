/*
 * Drives the account page and the sign-in, link, logout and deletion flows through the running
 * app, then checks the screen against what is stored. AccountJourney opens and closes the page;
 * SwitchJourney adds the Image page and History, to tell what is kept on the machine from what the
 * server holds for an account. SignInSteps has one method for each way of becoming a user, and
 * AccountCardJourney runs them from a table of member pointers. State is read from singletons such
 * as IvraLocalData, UserSaveData and CloudAuth, so a check after a restart or a sign-in has to
 * wait for the main screen first.
 */
#include "app/backend/client/game_service.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/ivra_local_data.h"
#include "app/backend/records/user_chat_save_data.h"
#include "app/backend/records/user_save_data.h"
#include "app/chat/companions/ai_lovers_manager.h"
#include "app/common/pictures/upload_image.h"
#include "app/image/history/history_tab.h"
#include "app/image/tab/chat_image_manager.h"
#include "app/screens/account/account_buttons.h"
#include "app/screens/account/account_tab.h"
#include "app/screens/account/profile_views.h"
#include "app/screens/sign_in/login_popups.h"
#include "framework/core/util/string_ext.h"
#include "platform/controls/theme_mode.h"
#include "platform/desktop/device/desktop_gallery.h"
#include "platform/engine/storage/preferences.h"
#include "platform/ports/cloud/cloud_auth.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/deadline.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace vela::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AccountJourney : public ChatJourney {
protected:
    // Leaves the page at its first view, pageInfo, from which the tests go on to the settings or
    // the deletion view.
    void OpenAccount() {
        Click("accountButton");
        ASSERT_TRUE(Appears("Account/pageInfo"));
    }

    void CloseAccount() {
        PressKey(Qt::Key_Escape);
        ASSERT_TRUE(Disappears("Account"));
    }

    // A guest has a current user as well, with an id and an empty email, so this can be called
    // before any sign-in.
    static CloudUser User() { return CloudAuth::Ins().CurrentUser().value(); }
};

TEST(AccountText, IdsAndNamesAreCutWithoutSplittingAPair) {
    // The dots start at length 16: 15 characters stay bare, 16 are kept whole and still get them,
    // and 20 are cut to 16.
    EXPECT_EQ(ShortUserId(QString(15, 'a')), QString(15, 'a'));
    EXPECT_EQ(ShortUserId(QString(16, 'a')), QString(16, 'a') + "...");
    EXPECT_EQ(ShortUserId(QString(20, 'a')), QString(16, 'a') + "...");
    EXPECT_EQ(StringExt::Left(QString(30, 'n'), 24), QString(24, 'n'));
    // The emoji takes two UTF-16 units, at positions 23 and 24 counted from 0. A cut at 24 would
    // leave half of it, so the result falls back to 23 units; a cut at 25 takes the pair whole.
    const QString withEmoji = QString(23, 'n') + QString::fromUtf8("\U0001F600") + "n";
    EXPECT_EQ(StringExt::Left(withEmoji, 24), QString(23, 'n'));
    EXPECT_EQ(StringExt::Left(withEmoji, 25), withEmoji.left(25));
}

TEST_F(AccountJourney, ANameAnAvatarAndTheThemeAreThereAfterARestart) {
    OpenAccount();
    // The page shortens the id with dots, so this expectation holds for ids of at least 16
    // characters.
    EXPECT_TRUE(TextAppears("User ID: " + User().userId.left(16) + "..."));
    EXPECT_TRUE(IsShown("NotSubSubscription"));
    EXPECT_TRUE(IsShown("objLogin"));
    EXPECT_FALSE(IsShown("objLogout"));
    Screenshot("account");

    Click("btnUserSettings");
    ASSERT_TRUE(Appears("inputUserName"));
    // Longer than the 24 characters a name may have: the cut falls after the "o" of "of", which is
    // what the page and the saved name show below.
    Type("inputUserName", "Ada Lovelace, Countess of Lovelace");
    Click("avatar3");
    EXPECT_TRUE(IsShown("avatar3/tick"));
    EXPECT_FALSE(IsShown("avatar1/tick"));
    Screenshot("account-profile");
    Click("btnSave");
    ASSERT_TRUE(Appears("pageInfo"));
    EXPECT_EQ(TextOf("pageInfo/userName"), "Ada Lovelace, Countess o");
    Click("themeToggle");
    // The app starts dark here, so one toggle makes it light.
    ASSERT_TRUE(Eventually([] { return !ThemeMode::Ins().IsDark(); }));
    CloseAccount();

    RestartToMain();
    // From here on the values come from storage, since the app has been started again.
    EXPECT_EQ(UserProperty::LocalName(), "Ada Lovelace, Countess o");
    EXPECT_EQ(IvraLocalData::Ins().avatarId, 3);
    EXPECT_FALSE(IvraLocalData::Ins().isUseLocalAvatar);
    // The stored 1 goes with the light theme, as the next check shows.
    EXPECT_EQ(UserProperty::DarkTheme().AsInt(), 1);
    EXPECT_FALSE(ThemeMode::Ins().IsDark());
    OpenAccount();
    EXPECT_EQ(TextOf("pageInfo/userName"), "Ada Lovelace, Countess o");
    EXPECT_TRUE(
        Find("avatarPicture")->property("source").toUrl().toString().endsWith("user_3.svg"));
}

// A folder put at the preferences' lock while the app runs holds no write: the theme switches, a
// setting that cannot be written is not, a notice says so once, and the folder stays as it is.
TEST_F(AccountJourney, AFolderAtThePreferencesLockHoldsNothingUp) {
    const zemko::test::Deadline deadline("a write waited on the folder at the preferences' lock");
    // The lock's path is the preferences file's own path with ".lock" added, so the folder stands
    // exactly where the lock would go.
    const QString lock = zemko::Runtime::Current().DataPath(zemko::Preferences::kFile) + ".lock";
    // The inner folder keeps the outer one from being empty, so a plain removal of an empty folder
    // cannot clear it, and its survival is checked at the end.
    ASSERT_TRUE(QDir().mkpath(lock + "/inside"));
    OpenAccount();
    Click("themeToggle");
    ASSERT_TRUE(Eventually([] { return !ThemeMode::Ins().IsDark(); }));
    // A write made directly, without the page: it is turned down as a whole, so the key is missing
    // from the running app's preferences too.
    zemko::Preferences::Ins().SetString("kept", "no");
    EXPECT_TRUE(TextAppears("Settings not saved: a file is in the way"));
    EXPECT_FALSE(zemko::Preferences::Ins().HasKey("kept"));
    EXPECT_TRUE(QFileInfo(lock + "/inside").isDir());
    CloseAccount();
}

// The desktop's picture sheet over the profile keeps the keyboard: with the keyboard in the
// profile's name field, whose button leaves it there, a letter typed as the sheet opens goes
// nowhere, Tab goes round the sheet, and what is typed goes into no field of the page under it.
TEST_F(AccountJourney, ThePictureSheetHoldsTheKeyboardOverTheProfile) {
    // Provided before the page opens, so that the picture button meets the desktop's own gallery
    // and its sheet.
    Runtime::Current().Provide<ImageGallery>(std::make_shared<DesktopGallery>());
    OpenAccount();
    Click("btnUserSettings");
    ASSERT_TRUE(Appears("inputUserName"));
    // The field's text before any typing; each later comparison is against this.
    const QString name = TextOf("inputUserName");
    Click("inputUserName");
    // The test means something only if the field really has the keyboard before the sheet opens.
    ASSERT_TRUE(Find("inputUserName")->hasActiveFocus());
    Click("pickPictureButton");
    ASSERT_TRUE(Appears("imagePickerSheet"));
    // Sent to the window itself, so the letter lands in whichever item has the focus at that
    // moment. The wait after it lets the sheet settle before the field is read.
    QTest::keyClick(zemko::Stage::Ins().Window(), Qt::Key_X);
    Advance(0.6);
    EXPECT_EQ(TextOf("inputUserName"), name) << "the letter typed as it opened went beneath";
    const QQuickItem* sheet = Find("ImagePicker");
    // Twelve presses are meant to lead round the sheet and past its last stop, where the focus
    // could slip out to the page beneath.
    for (int presses = 0; presses < 12; ++presses) {
        PressKey(Qt::Key_Tab);
        const QQuickItem* focused = zemko::Stage::Ins().Window()->activeFocusItem();
        // No focus at all fails as well as a focus outside the sheet; the message names the press,
        // counted from 1, and where it went.
        ASSERT_TRUE(focused && sheet->isAncestorOf(focused))
            << "Tab " << presses + 1 << " went to "
            << (focused ? focused->objectName().toStdString() : "nothing");
        // A letter at each stop: holding the focus is not enough if the key still reaches the name
        // field, which is compared after the loop.
        QTest::keyClick(zemko::Stage::Ins().Window(), Qt::Key_X);
        Frames();
    }
    EXPECT_EQ(TextOf("inputUserName"), name);
    // Escape closes the sheet alone; the profile beneath has to be still there.
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(Disappears("ImagePicker"));
    EXPECT_TRUE(IsShown("inputUserName"));
}

TEST_F(AccountJourney, APictureOfTheirOwnGivesWayToAPresetAndNothingIsKeptWithoutSave) {
    const QString path = Runtime::Current().DataPath("me.png");
    // Taller than wide, so the picture is not already the shape of a square avatar.
    QImage portrait(200, 300, QImage::Format_RGB32);
    portrait.fill(Qt::darkCyan);
    ASSERT_TRUE(portrait.save(path));
    OpenAccount();
    Click("btnUserSettings");
    auto* settings = Find<UIUserSettings>("pageUserSettings");
    auto* picker = Find<UploadImageV2>("uploadImage");
    Click("avatar2");
    // The picture is handed to the picker directly, which spares the test a file dialog.
    picker->LoadImage(path);
    // An id of -1 means that no preset is chosen. It takes the place of preset 2 once the picture
    // has loaded, so the tick goes as well.
    ASSERT_TRUE(Eventually([&] { return settings->SelectedAvatarId() == -1; }));
    EXPECT_FALSE(IsShown("avatar2/tick"));
    Screenshot("account-own-picture");
    // Reports a failed load by hand. The id has to stay at -1 rather than fall back to the preset
    // picked earlier.
    settings->LoadLocalAvatarComplete(path + ".broken.png", false);
    EXPECT_EQ(settings->SelectedAvatarId(), -1) << "no preset is chosen again";
    // Loaded again after the failure, so that there is a picture of their own to save.
    picker->LoadImage(path);
    ASSERT_TRUE(Eventually([&] { return settings->UsesLocalPicture(); }));
    Click("btnSave");
    EXPECT_TRUE(IvraLocalData::Ins().isUseLocalAvatar);
    // What is stored is the path of the file that was picked.
    EXPECT_EQ(IvraLocalData::Ins().pathLocalAvatar, path);
    EXPECT_TRUE(Eventually([this] {
        return Find("accountButton/avatarPicture")->property("source").toUrl().isLocalFile();
    }));

    Click("btnUserSettings");
    Type("inputUserName", "Not kept");
    Click("avatar5");
    // Escape leaves the settings without Save, so the new name and preset 5 must both be dropped.
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Appears("pageInfo"));
    CloseAccount();
    OpenAccount();
    Click("btnUserSettings");
    EXPECT_NE(TextOf("inputUserName"), "Not kept");
    // Looked up afresh, as the page has been closed and opened since the first lookup. The -1
    // comes from the saved picture, not from the abandoned preset.
    EXPECT_EQ(Find<UIUserSettings>("pageUserSettings")->SelectedAvatarId(), -1);
    Click("avatar5");
    Click("btnSave");
    EXPECT_EQ(IvraLocalData::Ins().avatarId, 5);
    // Saving a preset has to clear the flag too, not just set the id: the flag is what says that
    // the user's own picture is in use.
    EXPECT_FALSE(IvraLocalData::Ins().isUseLocalAvatar);
}

TEST_F(AccountJourney, AGuestIsShownTheWayThatKeepsTheirPlanAndThePageFollowsASignIn) {
    OpenAccount();
    EXPECT_EQ(TextOf("pageInfo/userName"), "Guest");
    EXPECT_TRUE(TextAppears("Link an account to keep your credits and your plan"));
    Click("loginButton");
    ASSERT_TRUE(Appears("Login/linkInsteadButton"));
    EXPECT_TRUE(TextAppears("Signing in opens that account, with its own credits and plan."));
    // The link sheet replaces the sign-in sheet, so one Escape afterwards is enough to be back at
    // the account page.
    Click("linkInsteadButton");
    ASSERT_TRUE(Appears("LinkAccount"));
    EXPECT_TRUE(Disappears("Login"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("LinkAccount"));

    // Signing in from the open page starts the app again under it; the page follows at once.
    Click("loginButton");
    Click("Login/googleButton");
    Click("test-sam");
    ASSERT_TRUE(TextAppears("Login success! Welcome sam@example.com"));
    WaitForMain();
    ASSERT_TRUE(IsShown("Account/pageInfo"));
    EXPECT_TRUE(Appears("objLogout"));
    EXPECT_TRUE(TextAppears("Signed in as sam@example.com"));
    EXPECT_FALSE(IsShown("objLogin"));
    EXPECT_EQ(TextOf("pageInfo/userName"), User().displayName);
    // The id on the page has to be the backend's, which may arrive later than the sign-in, hence
    // the wait with the id read anew on each try.
    EXPECT_TRUE(Eventually([this] {
        return TextOf("txtUserId") == "User ID: " + ShortUserId(GameService::UserData()->UserId());
    }));

    // A user who has signed in is not offered a link from the sign-in sheet.
    LoginPopup::Show();
    ASSERT_TRUE(Appears("Login"));
    EXPECT_FALSE(IsShown("Login/linkInsteadButton"));
}

TEST_F(AccountJourney, TheNextAccountSeesNothingOfTheLastButTheTheme) {
    // Linking gives the guest an email and a way to log out, which the page offers only to a user
    // who has signed in.
    LinkAccountPopup::Show();
    Click("googleButton");
    Click("test-sam");
    ASSERT_TRUE(TextAppears("Link account success"));
    // Kept for the comparison after the logout, when User() already answers with somebody else.
    const QString sam = User().userId;
    Ask("Hello");
    // A chat and a companion are stored first, so that the empty lists after the logout prove a
    // removal.
    UserSaveData::Ins().AddAILoverDatas(AILoverDataConfig(7));
    ASSERT_THAT(Saved(), testing::Not(IsEmpty()));

    OpenAccount();
    ASSERT_TRUE(Appears("objLogout"));
    EXPECT_FALSE(IsShown("objLogin"));
    EXPECT_TRUE(TextAppears("Signed in as sam@example.com"));
    Click("themeToggle");
    ASSERT_TRUE(Eventually([] { return !ThemeMode::Ins().IsDark(); }));
    Screenshot("account-signed-in");
    Click("logoutButton");

    WaitForMain();
    EXPECT_NE(User().userId, sam);
    EXPECT_THAT(Saved(), IsEmpty());
    EXPECT_THAT(UserSaveData::Ins().AILoverDatas, IsEmpty());
    // The theme belongs to the machine and not to the account, so it outlives the logout.
    EXPECT_EQ(UserProperty::DarkTheme().AsInt(), 1);
    EXPECT_FALSE(ThemeMode::Ins().IsDark());
    // The name is read only when it is on screen; with no name shown there is nothing left of the
    // last account to find.
    EXPECT_FALSE(IsShown("userName") && TextOf("userName").contains("Sam"));
}

class SwitchJourney : public AccountJourney {
protected:
    // Waits for the result before leaving, so the prompt and its picture are stored when this
    // returns. It ends with the Image page closed.
    void MakePicture(const QString& prompt) {
        OpenTab("image");
        Type("imageInput", prompt);
        Click("imageSendButton");
        ASSERT_TRUE(Appears("Image/resultPages"));
        PressKey(Qt::Key_Escape);
        ASSERT_TRUE(Disappears("Image"));
    }

    // Takes the name of the account button in the chooser, such as "test-sam". The sign-in starts
    // the app again, so the main screen is awaited before anything else is touched.
    void SignIn(const QString& account) {
        LoginPopup::Show();
        Click("Login/googleButton");
        Click(account);
        ASSERT_TRUE(TextAppears("Login success! Welcome"));
        WaitForMain();
    }

    /// The prompts that the Image page shows, which must be the ones kept.
    QStringList ImagePage() {
        OpenTab("image");
        QStringList shown;
        for (const ChatImageData& row : Find<ChatImageManager>("imageChat")->List()->Data()) {
            // Prompts are the user's rows; the others in the chat are left out on both sides of
            // the comparison.
            if (row.StyleChat == StyleChat::User)
                shown.append(row.Text);
        }
        QStringList kept;
        for (const ChatImageData& row : UserChatSaveData::Ins().ChatImages) {
            if (row.StyleChat == StyleChat::User)
                kept.append(row.Text);
        }
        // A mismatch fails here, within the helper, so callers need only check the list they get
        // back.
        EXPECT_EQ(shown, kept);
        return shown;
    }

    /// The pictures that History lists, once it has asked.
    int History() {
        Click("historyButton");
        EXPECT_TRUE(Appears("OSAText"));
        Click("tabTextToImage");
        auto* history = qobject_cast<HistoryTab*>(Find("History"));
        // Waits for rows or for the notice that there are none. Without the second condition, a 0
        // could not be told from an answer still on its way.
        const bool listed = Eventually(
            [&] { return history->TextGrid()->rowCount() > 0 || ShowsText("No pictures yet"); });
        EXPECT_TRUE(listed);
        // The count is of the grid's rows; the tests just compare it with zero.
        const int count = history->TextGrid()->rowCount();
        PressKey(Qt::Key_Escape);
        EXPECT_TRUE(Disappears("History"));
        return count;
    }
};

// A sign-in, to whichever account, keeps what is on this machine, and every page shows it, while
// History lists what the account signed in has on the server. A logout takes it all away.
TEST_F(SwitchJourney, EveryPageShowsWhatIsKeptHereWhoeverSignsIn) {
    Ask("Hello from the guest");
    MakePicture("A guest's boat");
    // The order matters to ElementsAre: prompts are listed oldest first, as the two-picture checks
    // below rely on.
    ASSERT_THAT(ImagePage(), ElementsAre("A guest's boat"));

    // The chat tab stays open through it.
    OpenTab("chat");
    SignIn("test-sam");
    EXPECT_TRUE(TextAppears("Hello from the guest"));
    EXPECT_THAT(ImagePage(), ElementsAre("A guest's boat"));
    // The boat was made by the guest, so it is kept on this machine but is not among Sam's
    // pictures on the server.
    EXPECT_EQ(History(), 0) << "Sam has made no picture on the server";
    Screenshot("switch-image-page");
    MakePicture("Sam's kite");
    OpenTab("chat");
    Ask("Hello from Sam");

    SignIn("test-alex");
    EXPECT_TRUE(ShowsText("Hello from Sam"));
    EXPECT_TRUE(ShowsText("Hello from the guest"));
    EXPECT_THAT(ImagePage(), ElementsAre("A guest's boat", "Sam's kite"));
    // Alex sees both prompts on the Image page and still has nothing in History, since neither
    // picture was made under that account.
    EXPECT_EQ(History(), 0);
    SignIn("test-sam");
    // The kite was made while Sam was signed in, so it is listed again once Sam is back.
    EXPECT_GT(History(), 0);
    RestartToMain();
    EXPECT_THAT(ImagePage(), ElementsAre("A guest's boat", "Sam's kite"));
    EXPECT_THAT(Saved(), Contains("Hello from the guest"));

    OpenAccount();
    ASSERT_TRUE(Appears("objLogout"));
    Click("logoutButton");
    WaitForMain();
    EXPECT_THAT(Saved(), IsEmpty());
    EXPECT_THAT(ImagePage(), IsEmpty());
}

TEST_F(SwitchJourney, TheCompanionsAreAskedForAgainForTheNextAccount) {
    OpenTab("companions");
    auto* companions = Find<AILoversManager>("companionChat");
    const auto listed = [&] {
        return companions->property("listStatus").toInt() == AILoversManager::Loaded;
    };
    ASSERT_TRUE(Eventually(listed));
    SignIn("test-sam");
    OpenTab("companions");
    EXPECT_TRUE(Eventually(listed));
}

/// The ways of becoming the user whom the account card then names.
class SignInSteps : public AccountJourney {
public:
    static constexpr auto kEmail = "sam@example.com";

    // Does nothing, so that the guest fits the same table as the other ways.
    void StayGuest() {}

    void SignInByEmail() {
        // The account exists beforehand, so unlike the registration below this path opens no mail
        // link.
        MakeMailAccount(kEmail, "secret", true);
        LoginPopup::Show();
        Click("Login/signInByEmailButton");
        FillEmailForm();
        WaitForMain();
    }

    void RegisterByEmail() {
        RegisterByMail(kEmail, "secret");
        // The link in the mail has to be opened before the form is filled in, or the address would
        // not be confirmed.
        OpenMailLink(kEmail);
        // Until then the boot has gone back to the sign-in buttons.
        Click("signInByEmailButton");
        FillEmailForm();
        WaitForMain();
    }

    void LinkGoogle() { Link("googleButton"); }
    void LinkPlayGames() { Link("playGamesButton"); }
    void LinkFacebook() { Link("facebookButton"); }

    void SignInWithGoogle() {
        LoginPopup::Show();
        Click("Login/googleButton");
        Click("test-sam");
        ASSERT_TRUE(TextAppears("Login success! Welcome"));
        WaitForMain();
    }

    /// Linking an account that belongs to somebody else signs in to it instead.
    void LinkAnotherUsersAccount() {
        // The first sign-in makes the account belong to Sam. Signing out and restarting then puts
        // a different user in place, for whom the link becomes a sign-in.
        SignInWithGoogle();
        CloudAuth::Ins().SignOut();
        Restart();
        WaitForMain();
        // The other text is expected because the outcome is a sign-in, and that also starts the
        // app again, hence the second wait.
        Link("googleButton", "Login success! Welcome");
        WaitForMain();
    }

private:
    // The provider's button differs, but the account chosen is the same one, so the card is
    // expected to name the same user. The text in told is what separates a link from a sign-in.
    void Link(const QString& button, const QString& told = "Link account success") {
        LinkAccountPopup::Show();
        Click("LinkAccount/" + button);
        Click("test-sam");
        ASSERT_TRUE(TextAppears(told));
    }

    void FillEmailForm() {
        Type("LoginByEmail/emailField", kEmail);
        Type("LoginByEmail/passwordField", "secret");
        // Return in the password field submits the form; the sheet closing is the sign that it was
        // accepted.
        PressKey(Qt::Key_Return);
        ASSERT_TRUE(Disappears("LoginByEmail"));
    }
};

struct SignInPath {
    const char* name;
    // Points to a method of SignInSteps and is called on the running test with ->*.
    void (SignInSteps::*steps)();
    /// Empty for a guest, who is named "Guest" and signed in as nobody.
    QString email;
    QString shownName;

    // GoogleTest finds this by argument-dependent lookup and prints the path's name in its
    // messages instead of the raw bytes.
    friend void PrintTo(const SignInPath& path, std::ostream* out) { *out << path.name; }
};

class AccountCardJourney : public SignInSteps, public testing::WithParamInterface<SignInPath> {};

// The name above the line that says who is signed in never says otherwise, then or after a restart.
TEST_P(AccountCardJourney, NamesTheUserWhoIsSignedIn) {
    const SignInPath& path = GetParam();
    (this->*path.steps)();
    // The steps run once and the card is checked twice: first with the user just signed in, then
    // with the one restored by a restart.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "at once");
        if (restarted)
            RestartToMain();
        OpenAccount();
        EXPECT_EQ(User().email, path.email);
        // The name may follow the sign-in a little later, so it is awaited, and the message gives
        // the text that was there instead.
        EXPECT_TRUE(Eventually([&] { return TextOf("pageInfo/userName") == path.shownName; }))
            << TextOf("pageInfo/userName").toStdString();
        if (path.email.isEmpty()) {
            EXPECT_TRUE(IsShown("objLogin"));
            EXPECT_FALSE(ShowsText("Signed in as"));
        } else {
            EXPECT_TRUE(TextAppears("Signed in as " + path.email));
            EXPECT_FALSE(IsShown("objLogin"));
        }
        Screenshot(QString("account-card-") + path.name);
        CloseAccount();
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AccountCardJourney,
    testing::Values(
        SignInPath{"guest", &SignInSteps::StayGuest, "", "Guest"},
        SignInPath{"email-sign-in", &SignInSteps::SignInByEmail, "sam@example.com", "sam"},
        SignInPath{"email-register", &SignInSteps::RegisterByEmail, "sam@example.com", "sam"},
        SignInPath{"google-sign-in", &SignInSteps::SignInWithGoogle, "sam@example.com",
                   "Sam Okafor"},
        SignInPath{"link-google", &SignInSteps::LinkGoogle, "sam@example.com", "Sam Okafor"},
        SignInPath{"link-play-games", &SignInSteps::LinkPlayGames, "sam@example.com", "Sam Okafor"},
        SignInPath{"link-facebook", &SignInSteps::LinkFacebook, "sam@example.com", "Sam Okafor"},
        SignInPath{"link-another-users", &SignInSteps::LinkAnotherUsersAccount, "sam@example.com",
                   "Sam Okafor"}),
    [](const auto& info) {
        // GoogleTest allows no dashes in a test's name, so "email-sign-in" becomes "emailsignin".
        // Names must still differ once their dashes are gone.
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

TEST_F(AccountJourney, ADeletionNeedsAnAppleCodeAndTheBackendsYes) {
    // The account page only says why it cannot delete: its button hides itself.
    OpenAccount();
    Click("btnDeleteChannel");
    ASSERT_TRUE(Appears("pageDeleteChannel"));
    EXPECT_TRUE(TextAppears("the account cannot be deleted here"));
    EXPECT_FALSE(IsShown("deleteAccountButton"));
    Screenshot("account-delete");
    Click("deleteBackButton");
    ASSERT_TRUE(Appears("pageInfo"));
    CloseAccount();

    // Made by hand, as the page hides its own button here, so that the deletion itself can be run
    // and seen to fail.
    auto button = std::make_unique<UIDeleteAccountButton>();
    Await(button->DeleteAccount());
    EXPECT_TRUE(TextAppears("Our team has been notified."));
    EXPECT_EQ(TextOf("contentText"),
              "Oops! Something went wrong.<br><small>Our team has been notified.</small>");
    Screenshot("account-deletion-failed");
    Click("yesButton");
    EXPECT_TRUE(Disappears("LoadingPopup"));
    // The failure comes before the backend is asked, so no request may have gone out.
    EXPECT_THAT(Services().router.Requests("revokeToken"), IsEmpty());

    // The restart lets the app start with the new platform, on which the deletion can get its
    // code.
    OverrideSettings("EngineSettings", R"({"platform": "Apple"})");
    RestartToMain();
    // Set now so that the last check can show the theme outliving a completed deletion.
    UserProperty::SetDarkTheme(1);
    const QString before = User().userId;
    for (const bool accepted : {false, true}) {
        // The refusal is served once; the second round's request then gets the router's usual
        // answer.
        if (!accepted)
            Services().router.Override("revokeToken", {.body = R"({"code": 4})", .times = 1});
        button = std::make_unique<UIDeleteAccountButton>();
        // The task waits for an account to be chosen, so it is started without awaiting it and the
        // click comes while it runs. The button has to live until the task has ended.
        Task<> deletion = button->DeleteAccount();
        Click("test-sam");
        ASSERT_TRUE(Eventually([&] { return !deletion.IsRunning(); }));
        EXPECT_TRUE(Disappears("LoadingPopup"));
        // Requests add up over both rounds: one after the refusal, two after the acceptance.
        EXPECT_EQ(Services().router.Requests("revokeToken").size(), accepted ? 2 : 1);
        // A refused deletion leaves the same user signed in.
        if (!accepted)
            EXPECT_EQ(User().userId, before);
    }
    WaitForMain();
    EXPECT_NE(User().userId, before);
    EXPECT_EQ(UserProperty::DarkTheme().AsInt(), 1);
}

} // namespace
} // namespace vela::test
