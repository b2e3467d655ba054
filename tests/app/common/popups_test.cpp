#include "app/backend/config/fixed_texts.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_save_data.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/loading/loading_popup.h"
#include "tests/support/device/test_device.h"
#include "tests/support/ui_test.h"

namespace vela {
namespace {

using namespace testing;

class CommonPopupsTest : public test::UiTest {
protected:
    void OnRuntimeStarted() override {
        test::ProvideTestDevice();
        UiTest::OnRuntimeStarted();
    }

    std::function<void()> Note(const QString& call) {
        return [this, call] { calls << call; };
    }

    QStringList calls;
};

TEST_F(CommonPopupsTest, ADialogFormatsOnlySizeTagsAndRunsOneAction) {
    ConfirmDialog::Show("<img src='http://x/a'>", NotificationDefine::TXT_ERR, Note("yes"),
                        Note("no"), "Delete");
    EXPECT_EQ(TextOf("titleText"), "&lt;img src='http://x/a'&gt;");
    EXPECT_EQ(TextOf("contentText"),
              "Oops! Something went wrong.<br><small>Our team has been notified.</small>");
    EXPECT_EQ(TextOf("yesButton") + TextOf("noButton"), "DeleteNO");

    PressKey(Qt::Key_Escape);
    Click("noButton");

    EXPECT_TRUE(Disappears("ConfirmDialog"));
    EXPECT_THAT(calls, ElementsAre("no"));
}

TEST_F(CommonPopupsTest, ANoticeBreaksItsLinesAndClosesInRealTime) {
    const QString line(41, 'a');
    const std::pair<QString, QString> cases[] = {
        {line, line},
        {line + line + 'b', line + '\n' + line + "\nb"},
        {line.chopped(1) + "😀", line.chopped(1) + "\n😀"}};
    for (const auto& [message, broken] : cases)
        EXPECT_EQ(MiniNotificationPopup::InsertNewlines(message), broken);

    Clock::Ins().SetTimeScale(0);
    MiniNotificationPopup::Show(1, "Too short");
    MiniNotificationPopup::Show(120, "Too long");
    Advance(3);
    EXPECT_TRUE(ShowsText("Too short"));
    Advance(1);
    EXPECT_TRUE(!ShowsText("Too short") && ShowsText("Too long"));
    Advance(7);
    EXPECT_FALSE(IsShown("MiniNotification"));
}

// The notice cuts every 41 units, even inside a word, so the app's own notices are worded to fit
// one line with the longest value that they are given.
TEST_F(CommonPopupsTest, TheAppsOwnNoticesAreNeverCutInsideAWord) {
    const std::pair<const char*, QString> notices[] = {
        {"TXT_BROWSER_WAIT", "60"},
        {"TXT_CHAT_CONNECTION_LOST", {}},
        {"TXT_QUIZ_NO_CREDIT", {}},
        {"TXT_QUIZ_NO_QUESTIONS", {}},
        {"TXT_SAVE_FAILED", {}},
        {"TXT_SAVE_UNREADABLE", {}},
        {"TXT_SESSION_KEY_DAMAGED", {}},
        {"TXT_SESSION_KEY_GONE", {}},
        {"TXT_SESSION_NOT_KEPT", {}},
        {"TXT_VOICE_DICTATION_FALLBACK", QLocale("en-US").nativeLanguageName()},
        {"TXT_VOICE_NO_MICROPHONE", {}},
        {"TXT_VOICE_NO_MODEL", {}}};
    for (const auto& [id, value] : notices) {
        QString text = qtTrId(id);
        if (!value.isNull())
            text = text.arg(value);
        EXPECT_NE(text, id) << id;
        EXPECT_FALSE(MiniNotificationPopup::InsertNewlines(text).contains('\n'))
            << text.toStdString();
    }
}

TEST_F(CommonPopupsTest, ADismissedWaitStillCallsBackButLeavesTheOfferOpen) {
    LoadingPopup::Hooks::Ins().dismissSubscription = Note("offer closed");
    LoadingPopup::Hooks::Ins().moveJobToBackground = Note("moved");
    QQuickItem* ad = GameManager::Ins().CurrAds = Load("Item {}");
    LoadingPopup::Show(3, true, Note("first"));
    LoadingPopup::Show(1, true, Note("ignored"));
    EXPECT_FALSE(ad->isVisible());
    LoadingPopup::Dismiss();
    Advance(4);
    EXPECT_THAT(calls, ElementsAre("first"));
    EXPECT_TRUE(ad->isVisible());

    LoadingPopup::Show(3, true);
    Click("LoadingPopup/closeButton");
    EXPECT_THAT(calls, ElementsAre("first", "offer closed", "moved"));
    EXPECT_EQ(LoadingPopup::Ins(), nullptr);
}

TEST_F(CommonPopupsTest, TheRatingPromptComesEveryMinuteUntilTheUserHasRated) {
    GameManager& manager = GameManager::Ins();
    manager.Init();
    for (const char* button : {"closeButton", "ButtonGrating"}) {
        manager.ShowGrating();
        EXPECT_FALSE(IsShown("Rating"));
        Advance(60);
        manager.ShowGrating();
        Click(QString("Rating/") + button);
        EXPECT_TRUE(Disappears("Rating"));
    }
    Advance(60);
    manager.ShowGrating();
    EXPECT_FALSE(IsShown("Rating"));
}

TEST_F(CommonPopupsTest, EveryFourthCallShowsAnInterstitialExceptToASubscriber) {
    GameManager& manager = GameManager::Ins();
    manager.interstitialDue.Add(nullptr, Note("ad"));
    manager.Init();
    for (int call = 1; call <= 16; ++call) {
        UserProperty::SetIsSubcription(call > 8 ? 1 : 0);
        manager.ShowInterAds(true, 0);
        Frames();
        EXPECT_THAT(calls, SizeIs(std::min(call, 8) / 4)) << call;
    }
}

} // namespace
} // namespace vela
