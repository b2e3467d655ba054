#include "app/backend/records/file_handler.h"
#include "app/common/loading/ui_tab_image_waiting_handler.h"
#include "platform/engine/messages.h"
#include "tests/journeys/image/image_journey.h"

namespace vela::test {
namespace {

using testing::ElementsAre;

/// The rows in `item` that say their picture was not made, by their record.
void CollectNotMade(QQuickItem* item, const QString& record, QSet<QString>& found) {
    if (!item->isVisible())
        return;
    const QString row =
        item->property("recordId").isValid() ? item->property("recordId").toString() : record;
    if (item->objectName() == "notMadeText")
        found.insert(row);
    for (QQuickItem* child : item->childItems())
        CollectNotMade(child, row, found);
}

/// Keeps every job running until it is let go.
void HoldJobs(TestServices& services) {
    services.router.Override("getImageResultV3",
                             {.body = R"({"code":0,"data":{"taskStatus":11,"images":[]}})"});
}

class BackgroundJourney : public ImageJourney {
protected:
    /// The rows of the picture list that say their picture was not made, each brought into sight.
    int NotMadeRows() {
        QQuickItem* list = Find("imageList");
        QSet<QString> found;
        for (int row = 0; row < list->property("count").toInt(); ++row) {
            constexpr int kContain = 4;
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row),
                                      Q_ARG(int, kContain));
            Frames();
            CollectNotMade(list, {}, found);
        }
        return static_cast<int>(found.size());
    }

    /// Sends the prompt, and sends its job to the background once the popup lets the user.
    void SendToBackground(const QString& prompt) {
        Generate(prompt);
        ASSERT_TRUE(Appears("LoadingPopup"));
        Advance(46);
        Click("LoadingPopup/closeButton");
        ASSERT_TRUE(Disappears("LoadingPopup"));
    }

    static std::vector<std::pair<QString, bool>> BotPictures() {
        std::vector<std::pair<QString, bool>> found;
        for (const ChatImageData& row : UserChatSaveData::Ins().ChatImages) {
            if (row.StyleChat == StyleChat::Bot)
                found.emplace_back(row.Text, QFile::exists(FileHandler::PathOf(row.IDImage)));
        }
        return found;
    }
};

TEST_F(BackgroundJourney, SamplePicturesTakeTurnsWhileAJobRuns) {
    HoldJobs(Services());
    Generate("A quiet harbour");
    ASSERT_TRUE(Appears("waitingPages"));
    auto* pages = Find<UITabImageWaitingHandler>("waitingPages");
    EXPECT_EQ(pages->CurTab(), 0);
    Advance(7.2);
    EXPECT_EQ(pages->CurTab(), 1);
    EXPECT_EQ(pages->UIPagesImage->CurrTabIndex(), 1);
    Advance(14);
    EXPECT_EQ(pages->CurTab(), 0);
    Screenshot("image-loading");
}

TEST_F(BackgroundJourney, SlowJobsWaitInTheBackgroundAndEachFillsItsOwnBubble) {
    HoldJobs(Services());
    SendToBackground("A red kite over hills");
    EXPECT_EQ(TextOf("imageInput"), "");
    SendToBackground("A blue whale at night");
    ASSERT_TRUE(Appears("waitingChip"));
    EXPECT_TRUE(IsShown("botImageRow/Loading"));
    Screenshot("image-waiting");

    Services().router.ClearOverrides();
    ASSERT_TRUE(Disappears("waitingChip"));
    ASSERT_TRUE(Eventually([] {
        const auto pictures = BotPictures();
        return pictures.size() == 4 &&
               std::ranges::all_of(pictures, [](auto& p) { return p.second; });
    }));
    EXPECT_TRUE(
        std::ranges::none_of(UserChatSaveData::Ins().ChatImages, &ChatImageData::IsShowLoading));
    EXPECT_FALSE(IsShown("botImageRow/Loading"));
    EXPECT_THAT(BotPictures(), ElementsAre(std::pair{QString("A red kite over hills"), true},
                                           std::pair{QString("A blue whale at night"), true},
                                           std::pair{QString("A red kite over hills"), true},
                                           std::pair{QString("A blue whale at night"), true}));
}

// A job that still waits when the app ends never delivers, and nor does a picture whose file was
// not written before it ended: after a restart each says so, under its prompt, and waits no more.
TEST_F(BackgroundJourney, APictureThatNeverCameSaysSoAfterARestartAndKeepsItsPrompt) {
    HoldJobs(Services());
    SendToBackground("A red kite over hills");
    Services().router.ClearOverrides();
    ASSERT_TRUE(Eventually([] {
        const auto pictures = BotPictures();
        return pictures.size() == 2 && pictures[0].second && pictures[1].second;
    }));
    // Its results are never answered, as by a server that has stopped.
    Services().router.Override("getImageResultV3", {.delay = std::chrono::minutes(10)});
    SendToBackground("A blue whale at night");
    ASSERT_TRUE(IsShown("botImageRow/Loading"));
    ASSERT_GE(Services().router.Stalled(), 1);
    QFile::remove(FileHandler::PathOf(UserChatSaveData::Ins().ChatImages[1].IDImage));

    RestartToMain();
    OpenTab("image");
    ASSERT_TRUE(TextAppears(qtTrId("TXT_IMAGE_NOT_MADE")));
    Screenshot("image-not-made");
    EXPECT_EQ(NotMadeRows(), 2);
    EXPECT_FALSE(IsShown("botImageRow/Loading"));
    EXPECT_TRUE(ShowsText("A blue whale at night"));
    EXPECT_THAT(Saved(), ElementsAre("user: A red kite over hills", "bot: A red kite over hills",
                                     "bot: A red kite over hills", "user: A blue whale at night",
                                     "bot: A blue whale at night"));

    // Said once, and kept: the next start shows the same.
    RestartToMain();
    OpenTab("image");
    ASSERT_TRUE(TextAppears(qtTrId("TXT_IMAGE_NOT_MADE")));
    EXPECT_EQ(NotMadeRows(), 2);
}

class SmallBodyBackgroundJourney : public BackgroundJourney {
protected:
    static constexpr int kLimit = 1 << 20;

    SmallBodyBackgroundJourney() {
        OverrideSettings("NetSettings", QJsonObject{{"maxBodyBytes", kLimit}});
    }
};

// Asking again would only fetch the same answer, and hold up every job behind it.
TEST_F(SmallBodyBackgroundJourney, AResultTooLargeToTakeEndsItsWaitAndSaysSo) {
    HoldJobs(Services());
    SendToBackground("A red kite over hills");
    ASSERT_TRUE(Appears("waitingChip"));
    Services().router.Override(
        "getImageResultV3", {.body = R"({"code": 0, "pad": ")" + QByteArray(kLimit, 'x') + "\"}"});
    ASSERT_TRUE(TextAppears("The server's answer was too large"));
    EXPECT_TRUE(Disappears("waitingChip"));
    EXPECT_EQ(NotMadeRows(), 1);
    EXPECT_FALSE(IsShown("botImageRow/Loading"));
    const auto asked = Services().router.Requests("getImageResultV3").size();
    Advance(12);
    EXPECT_EQ(Services().router.Requests("getImageResultV3").size(), asked);
}

TEST_F(BackgroundJourney, ARebootForgetsTheJobsOfTheLastUser) {
    HoldJobs(Services());
    SendToBackground("A lonely lighthouse");
    ASSERT_TRUE(Appears("waitingChip"));

    GameEvents::Raise("Reboot");
    WaitForMain();
    OpenTab("image");
    EXPECT_FALSE(IsShown("waitingChip"));
    const auto asked = Services().router.Requests("getImageResultV3").size();
    Advance(10);
    EXPECT_EQ(Services().router.Requests("getImageResultV3").size(), asked);
}

} // namespace
} // namespace vela::test
