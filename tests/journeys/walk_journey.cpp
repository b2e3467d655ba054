#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/dialogs/rating_dialog.h"
#include "app/common/loading/loading_popup.h"
#include "app/main/start.h"
#include "app/screens/premium/earn_reward_popup.h"
#include "app/screens/premium/setting_popup.h"
#include "app/screens/sign_in/login_popups.h"
#include "app/screens/sign_in/mail_popups.h"
#include "framework/core/device/open_address.h"
#include "framework/data/records/user_tutorial.h"
#include "platform/controls/theme_mode.h"
#include "platform/engine/application.h"
#include "platform/engine/scene/stage.h"
#include "tests/support/journey/journey.h"
#include "tests/support/layering.h"
#include "tests/support/text_fit.h"

#include <QDirIterator>

namespace vela::test {
namespace {

/// What is in the data folder under a name that no store declares: the start looks only at the
/// declared names, and a name made by a store that does not declare it would be neither looked at
/// nor guarded. What is in a declared folder that holds no declared name, such as a cache, is that
/// folder's own.
QStringList UndeclaredNames() {
    const zemko::DataNames declared = zemko::EngineDataNames() + AppDataNames();
    QStringList names;
    QStringList ownersOfTheirFiles;
    for (const zemko::DataName& name : declared) {
        names << name.name;
        if (name.kind == zemko::DataName::Kind::Folder &&
            std::ranges::none_of(declared, [&](const zemko::DataName& other) {
                return other.name.startsWith(name.name + '/');
            }))
            ownersOfTheirFiles << name.name + '/';
    }
    const QDir data(zemko::Runtime::Current().Options().dataDir);
    QStringList undeclared;
    for (QDirIterator entries(data.path(),
                              QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString name = data.relativeFilePath(entries.next());
        if (!names.contains(name) &&
            std::ranges::none_of(ownersOfTheirFiles,
                                 [&](const QString& folder) { return name.startsWith(folder); }))
            undeclared << name;
    }
    return undeclared;
}

/// A new user's first visit to every screen, in a window of the width given. What it sees is saved
/// as walk-<screen>-<width>-<theme>.png, for people to look at.
class WalkJourney : public Journey, public testing::WithParamInterface<QSize> {
protected:
    WalkJourney() { SetAdsEnabled(true); }

    void OnRuntimeStarted() override {
        Journey::OnRuntimeStarted();
        Stage::Ins().Window()->resize(GetParam());
    }

    /// Saves what is on screen, in each theme. In each, no text is cut short, nothing is out of
    /// its place, and no row of stars that a tap does nothing to looks like a rating to give.
    void Look(const QString& screen) {
        Screenshot(QString("walk-%1-%2").arg(screen).arg(GetParam().width()), [&] {
            const std::string told =
                (screen + (ThemeMode::Ins().IsDark() ? " (dark)" : " (light)")).toStdString();
            EXPECT_THAT(CutChips("chip "), testing::IsEmpty()) << told;
            EXPECT_EQ(StarRowsOutsideControls(), 0) << told;
            ExpectInPlace(told);
            EXPECT_THAT(CutTexts(Stage::Ins().Root()), testing::IsEmpty()) << told;
        });
        EXPECT_THAT(UndeclaredNames(), testing::IsEmpty()) << screen.toStdString();
    }

    /// Nothing is drawn over what is in front of it, nothing hides what the user needs, and nothing
    /// moves where nobody sees it.
    void ExpectInPlace(const std::string& screen) {
        Stage::Ins().Window()->grabWindow();
        EXPECT_THAT(Misplaced(), testing::IsEmpty()) << screen;
        EXPECT_THAT(UnseenAnimations(), testing::IsEmpty()) << screen;
    }

    static bool IsStarIcon(const QQuickItem* item) {
        static const QStringList stars{"star", "star_border", "star_half", "star_outline"};
        return item->isVisible() && item->property("size").isValid() &&
               stars.contains(item->property("name").toString());
    }

    /// Rows of two or more star icons, none of them in a button.
    static int StarRowsOutsideControls() {
        int rows = 0;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible() || item->inherits("QQuickAbstractButton"))
                return;
            const QList<QQuickItem*> children = item->childItems();
            rows += std::ranges::count_if(children, IsStarIcon) > 1;
            for (QQuickItem* child : children)
                visit(child);
        };
        visit(Stage::Ins().Root());
        return rows;
    }

    /// Each item lies whole inside the window.
    void ExpectInsideWindow(const QStringList& names) {
        const qreal windowWidth = Stage::Ins().Window()->width();
        for (const QString& name : names) {
            const QRectF box = SceneBox(name);
            EXPECT_GE(box.left(), 0) << name.toStdString();
            EXPECT_LE(box.right(), windowWidth) << name.toStdString();
        }
    }

    /// The picture panel, or the hints, keep to part of a page with pictures, and end above them.
    void ExpectPicturesAbove(const QString& panelName) {
        const QRectF page = SceneBox("imageChat");
        const QRectF panel = SceneBox(panelName);
        const QRectF pictures = SceneBox("imageList");
        EXPECT_LE(pictures.bottom(), panel.top() + 1) << panelName.toStdString();
        EXPECT_GE(pictures.height(), page.height() * 0.2) << panelName.toStdString();
    }

    /// The same for the panel, with its two kinds side by side.
    void ExpectPicturesAbovePanel() {
        ExpectPicturesAbove("featurePanel");
        EXPECT_EQ(SceneBox("textToImagePage").top(), SceneBox("imageToImagePage").top());
        ExpectInsideWindow({"textToImagePage", "imageToImagePage", "panelCloseButton"});
    }

    void OpenTab(const QString& name) {
        Click(name + "Tab");
        Advance(0.6);
        ASSERT_TRUE(Disappears("LoadingPopup"));
    }

    /// The back key leaves a page inside the popup first.
    void Back(const QString& popup) {
        for (int presses = 0; presses < 3 && IsShown(popup); ++presses) {
            PressKey(Qt::Key_Escape);
            Advance(0.5);
        }
        ASSERT_FALSE(IsShown(popup));
    }

    QRectF SceneBox(const QString& name) {
        QQuickItem* item = Find(name);
        return item->mapRectToScene(item->boundingRect());
    }

    /// The texts of the visible chips whose names begin so, which are cut short.
    static QStringList CutChips(const QString& prefix) {
        QStringList cut;
        const std::function<void(QQuickItem*, bool)> visit = [&](QQuickItem* item, bool inChip) {
            if (!item->isVisible())
                return;
            inChip = inChip || item->objectName().startsWith(prefix);
            if (inChip && item->property("truncated").toBool())
                cut << item->property("text").toString();
            for (QQuickItem* child : item->childItems())
                visit(child, inChip);
        };
        visit(Stage::Ins().Root(), false);
        return cut;
    }

    /// Everything in the header lies inside the window, and the credit pill keeps its whole text
    /// to one line.
    void ExpectWholeHeader() {
        const qreal windowWidth = Stage::Ins().Window()->width();
        for (const QString name :
             {"buttonFreeCredit", "buttonSub", "historyButton", "accountButton"}) {
            const QRectF box = SceneBox(name);
            EXPECT_GE(box.left(), 0) << name.toStdString();
            EXPECT_LE(box.right(), windowWidth) << name.toStdString();
            EXPECT_GE(box.width(), 40) << name.toStdString();
        }
        EXPECT_EQ(Find("creditText")->property("lineCount").toInt(), 1);
        EXPECT_FALSE(Find("creditText")->property("truncated").toBool());
    }
};

TEST_P(WalkJourney, EveryScreenFitsTheWindow) {
    ASSERT_TRUE(Appears("Splash"));
    Look("splash");
    ASSERT_TRUE(Appears("nextButton"));
    Look("intro");
    WaitForMain();
    ExpectWholeHeader();
    Look("chat");
    Type("chatInput", "Hello there");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Appears("chatInput"));
    Advance(2);
    Look("chat-answered");

    OpenTab("bots");
    Look("bots");
    Click("card Professor Ada");
    ASSERT_TRUE(Disappears("roleBotSelector"));
    Look("bot-chat");
    Click("botChat/backButton");
    OpenTab("image");
    EXPECT_TRUE(IsShown("imageWelcome")) << "An empty page says what it is for";
    Look("image");
    Click("imageInput");
    ASSERT_TRUE(Appears("featurePanel"));
    Look("image-panel");
    Type("imageInput", "A lighthouse on a cliff at dawn");
    ASSERT_TRUE(Appears("hintPanel"));
    ASSERT_TRUE(Disappears("hintPanel/Loading"));
    Look("image-hints");
    Click("imageSendButton");
    ASSERT_TRUE(Appears("Image/resultPages"));
    ASSERT_TRUE(Disappears("LoadingPopup"));
    Look("image-result");
    Click("fullScenesButton");
    ASSERT_TRUE(Appears("fullScenesImage"));
    Look("image-viewer");
    Back("fullScenesImage");
    Back("resultPages");
    Click("imageInput");
    Click("imageToImagePage");
    ASSERT_TRUE(Appears("FrameButtonImageDefault"));
    // A panel taller than the page scrolls rather than slide under the header.
    EXPECT_GE(SceneBox("panelCloseButton").top(), SceneBox("historyButton").bottom());
    ExpectPicturesAbovePanel();
    // The picture to change lies above the panel's fold, and its strength too but on the
    // narrowest phone.
    EXPECT_TRUE(SceneBox("featurePanel").contains(SceneBox("FrameButtonImageDefault")));
    if (GetParam().width() > 320)
        EXPECT_TRUE(SceneBox("featurePanel").contains(SceneBox("strenght")));
    Look("image-upload");
    Click("textToImagePage");
    ExpectPicturesAbovePanel();
    Look("image-panel-pictures");
    Type("imageInput", "A harbour at night");
    ASSERT_TRUE(Appears("hintPanel"));
    ASSERT_TRUE(Disappears("hintPanel/Loading"));
    ExpectPicturesAbove("hintPanel");
    Look("image-hints-pictures");
    Click("btnHide");
    OpenTab("prompts");
    Advance(1);
    Look("prompts");
    Click("buttonSearch");
    Advance(0.5);
    Look("prompts-search");
    OpenTab("voice");
    Look("voice");
    Click("btnBotChatOption");
    ASSERT_TRUE(Appears("BotChatOption"));
    Look("voice-settings");
    Back("BotChatOption");
    OpenTab("games");
    ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
    Look("games-introduction");
    Click("buttonPlay");
    ASSERT_TRUE(Appears("ButtonStratGame"));
    Look("quiz");
    Click("ButtonStratGame");
    ASSERT_TRUE(Appears("inputTopic"));
    Look("quiz-subject");
    Click("ButtonLanguge");
    ASSERT_TRUE(Appears("AIQuizLanguge"));
    Look("quiz-language");
    Click("AIQuizLanguge/closeButton");
    ASSERT_TRUE(Disappears("AIQuizLanguge"));
    Type("inputTopic", "Space");
    Click("ButtonNextSelectTopic");
    ASSERT_TRUE(Appears("optionA"));
    Look("quiz-question");
    Back("optionA");
    Back("ButtonStratGame");
    Look("games");
    OpenTab("companions");
    ASSERT_TRUE(Appears("companion Luna"));
    EXPECT_LE(SceneBox("companionListTitle").bottom(), SceneBox("companion Luna").top());
    Look("companions");
    Click("companion Luna");
    ASSERT_TRUE(Appears("profileButton"));
    ASSERT_TRUE(Disappears("LoadingPopup"));
    Look("companion-chat");
    Click("profileButton");
    Advance(0.5);
    Look("companion-profile");
    PressKey(Qt::Key_Escape);
    Advance(0.5);
    Back("profileButton");
    Click("createAiButton");
    Look("companion-introduction");
    Click("confirmButton");
    Advance(0.5);
    Look("companion-form");
    for (const QString choice : {"interactions", "character", "hobbies"}) {
        Click(choice + "Button");
        ASSERT_TRUE(Appears("saveButton"));
        Look("companion-" + choice);
        Back("saveButton");
    }
    OpenTab("chat");

    Click("historyButton");
    Advance(1);
    ExpectInsideWindow({"tabText", "tabTextToImage", "tabImageToImage"});
    EXPECT_THAT(CutChips("tab"), testing::IsEmpty());
    Look("history");
    Click("tabTextToImage");
    Advance(1);
    Look("history-pictures");
    Click("tabImageToImage");
    Advance(1);
    Look("history-uploads");
    Back("History");

    Click("accountButton");
    ASSERT_TRUE(Appears("Account/pageInfo"));
    Look("account");
    Click("btnUserSettings");
    ASSERT_TRUE(Appears("inputUserName"));
    Look("account-profile");
    Back("inputUserName");
    Click("btnDeleteChannel");
    ASSERT_TRUE(Appears("pageDeleteChannel"));
    Look("account-delete");
    Back("Account");

    SettingPopup::Show();
    Advance(0.5);
    Look("settings");
    Click("Setting/CloseButton");
    ASSERT_TRUE(Disappears("Setting"));

    Click("buttonSub");
    ASSERT_TRUE(Appears("Subscription/objButtons1"));
    Look("subscription");
    Click("weeklyPageTab");
    ASSERT_TRUE(Appears("Subscription/objButtons0"));
    Advance(0.5);
    Look("subscription-weekly");
    Back("Subscription");
    EarnRewardPopup::Show();
    ASSERT_TRUE(Appears("EarnReward"));
    Look("earn-reward");
    // Closing it leads to the plans.
    Back("EarnReward");
    ASSERT_TRUE(Appears("Subscription"));
    Back("Subscription");

    LoginPopup::Show();
    ASSERT_TRUE(Appears("Login"));
    Look("login");
    Back("Login");
    for (const auto& [name, show] :
         {std::pair{"LoginByEmail", +[] { LoginByEmailPopup::Show(); }},
          std::pair{"RegisterWithMail", +[] { RegisterWithMailPopup::Show(); }},
          std::pair{"ForgotPass", +[] { ForgotPassPopup::Show(); }}}) {
        show();
        ASSERT_TRUE(Appears(name));
        Look(QString(name).toLower());
        Back(name);
    }
    LinkAccountPopup::Show();
    Advance(0.5);
    Look("link-account");
    PressKey(Qt::Key_Escape);
    Advance(0.5);
    AddressNotOpenedPopup::Show("https://vela.example/legal/privacy-policy-for-every-region");
    ASSERT_TRUE(Appears("AddressNotOpened"));
    Look("address-not-opened");
    Back("AddressNotOpened");

    ConfirmDialog::Show(
        "Delete this chat?", "The messages of this chat will be gone for good.", [] {}, [] {});
    ASSERT_TRUE(Appears("yesButton"));
    Look("confirm");
    Click("noButton");
    ASSERT_TRUE(Disappears("ConfirmDialog"));
    RatingDialog::Show();
    ASSERT_TRUE(Appears("Rating"));
    Look("rating");
    Back("Rating");
    NotificationSubscriptionPopup::Show();
    ASSERT_TRUE(Appears("NotificationSubscription"));
    Look("subscribed");
    Back("NotificationSubscription");
    LoadingPopup::Show(5);
    ASSERT_TRUE(Appears("LoadingPopup"));
    Advance(1);
    Look("loading");
    LoadingPopup::Dismiss();
    ASSERT_TRUE(Disappears("LoadingPopup"));
    MiniNotificationPopup::Show("Image saved to your album");
    Advance(0.3);
    Look("notice");
}

TEST_P(WalkJourney, TheFirstTipsFitTheWindow) {
    SetTutorialsEnabled(true);
    Restart();
    WaitForMain();
    ASSERT_TRUE(TextAppears("Not sure where to start?"));
    Advance(1);
    Look("chat-tip");
    Click("hintButton");
    ASSERT_TRUE(TextAppears("Answers are written as you watch"));
    Look("answer-tip");
    ASSERT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(1); }));
    ASSERT_TRUE(Appears("chatInput"));
    OpenTab("voice");
    OpenTab("chat");
    ASSERT_TRUE(TextAppears("Words can become pictures too."));
    Advance(1);
    Look("picture-tip");
    // The hand taps a few times and rests, so that the screen at rest costs nothing to draw.
    Advance(5);
    EXPECT_THAT(RunningAnimations(Find("tutorialHand")), testing::IsEmpty());

    // What opens over the tip hides it, and it comes back when that has gone.
    RatingDialog::Show();
    ASSERT_TRUE(Appears("Rating"));
    Look("picture-tip-rating");
    Click("ButtonGrating");
    ASSERT_TRUE(Appears("closeNoticeButton"));
    Look("picture-tip-store");
    Click("closeNoticeButton");
    ASSERT_TRUE(Disappears("closeNoticeButton"));
    ASSERT_TRUE(Appears("instructionCard"));
    Look("picture-tip-again");
}

TEST_P(WalkJourney, TheFirstTipsLeaveTheInputInSightWithoutABanner) {
    SetTutorialsEnabled(true);
    SetAdsEnabled(false);
    Restart();
    WaitForMain();
    ASSERT_TRUE(TextAppears("Not sure where to start?"));
    Advance(1);
    Click("hintButton");
    ASSERT_TRUE(TextAppears("Answers are written as you watch"));
    Advance(5);
    ASSERT_TRUE(Eventually([] { return UserTutorial::Ins().IsTutorialPlayed(1); }));
    ASSERT_TRUE(Appears("chatInput"));
    OpenTab("voice");
    OpenTab("chat");
    ASSERT_TRUE(TextAppears("Words can become pictures too."));
    Advance(1);
    Look("picture-tip-no-banner");
}

INSTANTIATE_TEST_SUITE_P(Widths, WalkJourney,
                         testing::Values(QSize(320, 568), QSize(390, 844), QSize(1024, 768)),
                         [](const auto& info) { return std::to_string(info.param.width()); });

} // namespace
} // namespace vela::test
