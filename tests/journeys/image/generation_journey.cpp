#include "app/backend/client/game_service.h"
#include "app/backend/records/file_handler.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/image/categories/category_config_manager.h"
#include "app/image/prompts/search_promtpt.h"
#include "app/image/share/image_saver.h"
#include "platform/base/files.h"
#include "platform/engine/scene/stage.h"
#include "tests/journeys/image/image_journey.h"

#include <QDir>
#include <QTest>

#include <set>

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(ImageJourney, APromptBecomesPicturesThatAreViewedSavedAndKept) {
    Screenshot("image-empty");
    Click("imageInput");
    ASSERT_TRUE(Appears("featurePanel"));
    ASSERT_TRUE(Appears("categoryRow"));
    Screenshot("image-panel");

    Generate("A lighthouse on a cliff at dawn");
    ASSERT_TRUE(Appears("LoadingPopup"));
    ASSERT_TRUE(Appears("Image/resultPages"));
    EXPECT_TRUE(Disappears("LoadingPopup"));
    EXPECT_EQ(TextOf("pageText"), "1/2");
    Screenshot("image-result");

    Click("buttonRight");
    EXPECT_EQ(TextOf("pageText"), "2/2");
    Click("saveImageButton");
    ASSERT_TRUE(Eventually([] {
        return QDir(ImageSaver::AlbumPath()).entryList({"*.png"}, QDir::Files).size() == 1;
    }));
    // The notice gives the whole path, cut into lines as every notice is.
    const QString saved = ImageSaver::AlbumPath() + '/' +
                          QDir(ImageSaver::AlbumPath()).entryList({"*.png"}, QDir::Files).front();
    const QString told = MiniNotificationPopup::InsertNewlines("Image saved, path: " + saved);
    ASSERT_TRUE(TextAppears(told));
    const double shown = Clock::Ins().RealTime();
    Screenshot("image-saved");
    // For its 3 s.
    EXPECT_TRUE(ShowsTextAt(told, shown, 2.5));
    EXPECT_FALSE(ShowsTextAt(told, shown, 3.5));

    // The sheet that says where the picture went is the only answer.
    Click("Image/shareButton");
    ASSERT_TRUE(Appears("closeNoticeButton"));
    EXPECT_TRUE(QDir(ShareImage::CachePath()).entryList({"*.png"}, QDir::Files).size() == 1);
    Advance(1);
    EXPECT_FALSE(ShowsText("Image shared"));
    Click("closeNoticeButton");
    ASSERT_TRUE(Disappears("closeNoticeButton"));

    Click("fullScenesButton");
    ASSERT_TRUE(Appears("fullScenesImage"));
    Screenshot("image-full-screen");
    Click("ImageFullScenes/closeButton");
    ASSERT_TRUE(Disappears("fullScenesImage"));
    Click("Image/closeButton");
    ASSERT_TRUE(Disappears("resultPages"));
    EXPECT_EQ(TextOf("imageInput"), "");
    Screenshot("image-chat");

    EXPECT_THAT(Saved(), ElementsAre("user: A lighthouse on a cliff at dawn",
                                     "bot: A lighthouse on a cliff at dawn",
                                     "bot: A lighthouse on a cliff at dawn"));
    for (const ChatImageData& row : UserChatSaveData::Ins().ChatImages) {
        if (row.StyleChat == StyleChat::Bot)
            EXPECT_TRUE(QFile::exists(FileHandler::PathOf(row.IDImage)));
    }

    RestartToMain();
    OpenTab("image");
    Screenshot("image-restarted");
    ASSERT_TRUE(Appears("botImageRow/saveButton"));
    EXPECT_THAT(Saved(), SizeIs(3));
}

// An album that cannot be made, such as a file of the user's in its place, fails the save, which
// says so for its 2 s, and the file stays as it was.
TEST_F(ImageJourney, ASaveWhereTheAlbumCannotBeFailsAndLeavesWhatIsThere) {
    const QString album = ImageSaver::AlbumPath();
    QDir(album).removeRecursively();
    QDir().mkpath(QFileInfo(album).absolutePath());
    zemko::Files::Write(album, "the user's own file");
    Generate("A lighthouse on a cliff at dawn");
    ASSERT_TRUE(Appears("Image/resultPages"));
    ASSERT_TRUE(Disappears("LoadingPopup"));
    Click("saveImageButton");
    constexpr auto kFailed = "Save image failed!";
    ASSERT_TRUE(TextAppears(kFailed));
    const double shown = Clock::Ins().RealTime();
    Screenshot("image-save-failed");
    EXPECT_TRUE(ShowsTextAt(kFailed, shown, 1.5));
    EXPECT_FALSE(ShowsTextAt(kFailed, shown, 2.5));
    EXPECT_EQ(zemko::Files::Read(album), "the user's own file");
    QFile::remove(album);
}

TEST_F(ImageJourney, AHintFillsThePromptAndTheBackKeyClosesTheHints) {
    Type("imageInput", "sea");
    ASSERT_TRUE(Appears("hintItem"));
    ASSERT_TRUE(Eventually([&] { return Find("hintItem")->isEnabled(); }));
    Screenshot("image-hints");
    const QString hint = Find("hintItem")->property("hint").toString();
    Click("hintItem");
    ASSERT_TRUE(Disappears("hintPanel"));
    EXPECT_EQ(TextOf("imageInput"), hint);

    Type("imageInput", "sea");
    ASSERT_TRUE(Appears("hintPanel"));
    Click("reRandomButton");
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("hintPanel"));
    EXPECT_TRUE(
        std::ranges::any_of(Services().router.Requests("infinite-prompts"), [](auto& asked) {
            return asked.JsonBody()["text"].toString() == "sea";
        }));
}

// Each slot takes a result of the answer drawn at random, apart from the other slots: so every
// result comes up in time, and one load may well show a result twice, as "sunset", which five
// prompts match, does. An answer with a single result fills every slot with it.
TEST_F(ImageJourney, EachHintIsItsOwnDrawFromTheAnswer) {
    Type("imageInput", "sunset");
    ASSERT_TRUE(Appears("hintPanel"));
    const std::vector<SearchPromtpt*> panels = FindInTree<SearchPromtpt>(Stage::Ins().Root());
    ASSERT_EQ(panels.size(), 1u);
    const SearchPromtpt& hints = *panels.front();
    const auto loaded = [&] {
        return Eventually([&] { return hints.Hints().size() == hints.numOfItems; });
    };

    // Every letter typed asked for hints of its own; those that answer late are awaited.
    ASSERT_TRUE(loaded());
    Advance(1);

    std::set<QString> shown;
    int loadsWithATwice = 0;
    for (int load = 0; load < 20; ++load) {
        Click("reRandomButton");
        ASSERT_TRUE(loaded());
        const QStringList drawn = hints.Hints();
        shown.insert(drawn.begin(), drawn.end());
        loadsWithATwice += std::ssize(std::set(drawn.begin(), drawn.end())) < drawn.size();
    }
    EXPECT_EQ(shown, std::set<QString>({
                         "A lighthouse above a calm sea at sunset, warm light, wide view",
                         "A sailboat on a lake at sunset, impressionist oil painting",
                         "A black cat on a hill at sunset, flower field",
                         "A pagoda in the mountains at sunset, woodblock print",
                         "A tropical island at sunset with a leaning palm",
                     }));
    EXPECT_GT(loadsWithATwice, 0);

    Services().router.Override(
        "infinite-prompts", {.status = 200, .body = R"({"images": [{"id": "7", "promptid": "p7"}],
                                            "prompts": [{"id": "p7", "prompt": "A lone tree"}]})"});
    Click("reRandomButton");
    ASSERT_TRUE(loaded());
    EXPECT_EQ(hints.Hints(), QStringList(hints.numOfItems, "A lone tree"));
}

/// The dates that the bubbles on screen show.
QStringList DatesShown() {
    QStringList shown;
    const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->objectName() == "dateText")
            shown << item->property("text").toString();
        for (QQuickItem* child : item->childItems())
            look(child);
    };
    look(Stage::Ins().Root());
    return shown;
}

// Every bubble shows its time alone, the answer to a picture of the user's as well; a tap on a
// bubble shows its date, and another hides it.
TEST_F(ImageJourney, ABubbleShowsItsDateOnlyOnATap) {
    AnswerAPictureAfterAText();
    if (HasFatalFailure())
        return;
    Click("Image/closeButton");
    ASSERT_TRUE(Disappears("resultPages"));
    Advance(1);
    EXPECT_THAT(DatesShown(), IsEmpty());

    const QString today = Clock::Ins().Now().toString("dd/MM/yyyy");
    Click("botImageRow/bubble");
    EXPECT_THAT(DatesShown(), ElementsAre(today));
    Click("botImageRow/bubble");
    EXPECT_THAT(DatesShown(), IsEmpty());
}

// The result closes at a tap outside it, and a second tap 300 ms later, a double click, once it
// has gone is still the result's: it reaches not the answer's bubble beneath, whose date stays
// hidden.
TEST_F(ImageJourney, ASecondTapOnTheClosingResultShowsNoBubblesDate) {
    AnswerAPictureAfterAText();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Disappears("ImageOrigin"));
    QWindow* window = Find("Main")->window();
    const QPoint outside(150, 110);
    QTest::mouseClick(window, Qt::LeftButton, {}, outside);
    Advance(0.3);
    ASSERT_FALSE(IsShown("resultPages")) << "it had not gone";
    QTest::mouseClick(window, Qt::LeftButton, {}, outside);
    Advance(1);
    EXPECT_THAT(DatesShown(), IsEmpty());
}

TEST_F(ImageJourney, AServiceThatDoesNotAnswerFailsTheJobAndABadPollDoesNotEndIt) {
    Services().router.Override("getServicesStatus", {.status = 500, .times = 1});
    Generate("A paper boat");
    ASSERT_TRUE(Appears("ConfirmDialog"));
    EXPECT_TRUE(ShowsText("Oops! Something went wrong."));
    EXPECT_TRUE(Disappears("LoadingPopup"));
    EXPECT_THAT(Saved(), SizeIs(0));
    Click("ConfirmDialog/yesButton");
    ASSERT_TRUE(Disappears("ConfirmDialog"));

    Services().router.Override("getImageResultV3", {.status = 500, .times = 1});
    Generate("A paper boat");
    ASSERT_TRUE(Appears("Image/resultPages"));
    EXPECT_THAT(Saved(), SizeIs(3));
}

TEST_F(ImageJourney, CategoriesThatCannotBeHadAreToldInPlaceOfAWaitForEver) {
    Services().router.Override("getTextToImageCategory", {.status = 500});
    RestartToMain();
    OpenTab("image");
    ASSERT_TRUE(TextAppears("No categories yet"));
    EXPECT_FALSE(IsShown("objLoading"));
}

// A file far larger than any picture at a category's cached icon, here a sparse one of 4 GiB, is
// refused by its size before any of it is read, and off the main thread: the Image tab shows its
// categories, and the log names the file.
TEST_F(ImageJourney, AFileFarLargerThanAPictureAtACachedIconIsRefusedUnread) {
    const QString path = CategoryConfigManager::CachePath("cinematic", "Cinematic");
    constexpr qint64 kSize = qint64(4) << 30;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kSize));
    }
    RestartToMain();
    OpenTab("image");
    ASSERT_TRUE(Appears("categoryRow"));
    EXPECT_TRUE(Eventually([&] {
        return log.Contains(path + QString(" holds %1 bytes, more than the").arg(kSize));
    })) << log.Lines().join('\n').toStdString();
}

TEST_F(ImageJourney, AnEmptyPromptSendsNothing) {
    Click("imageSendButton");
    Frames(10);
    EXPECT_FALSE(IsShown("LoadingPopup"));
    EXPECT_THAT(Saved(), SizeIs(0));
}

TEST_F(ImageJourney, AnUploadIsNormalisedAndSent) {
    QImage wide(1000, 600, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    const QString path = dataDir.filePath("wide.png");
    ASSERT_TRUE(wide.save(path));
    gallery->path = path;

    Click("imageInput");
    Click("imageToImagePage");
    Click("imageSendButton");
    ASSERT_TRUE(Appears("ConfirmDialog"));
    EXPECT_TRUE(ShowsText("no pictures yet"));
    Click("ConfirmDialog/yesButton");
    ASSERT_TRUE(Disappears("ConfirmDialog"));

    Screenshot("image-no-picture");
    Click("FrameButtonImageDefault");
    ASSERT_TRUE(Appears("uploadedImage"));
    Screenshot("image-upload");
    Generate("Make it snowy");
    ASSERT_TRUE(Appears("ImageOrigin"));
    Screenshot("image-reveal");
    ASSERT_TRUE(Disappears("ImageOrigin"));

    // The result is wider than tall; its full-screen button lies on it, not on the empty band.
    QQuickItem* result = Find("resultImage0");
    ASSERT_TRUE(Eventually([&] { return !result->property("paintedRect").toRectF().isEmpty(); }));
    const QRectF picture = result->mapRectToScene(result->property("paintedRect").toRectF());
    QQuickItem* fullScreen = Find("fullScenesButton");
    EXPECT_LT(picture.height(), result->height() * 0.8);
    EXPECT_TRUE(picture.contains(fullScreen->mapRectToScene(fullScreen->boundingRect())));
    Screenshot("image-wide-result");

    // The wheel zooms the full-screen picture in and back out, and the spot under the pointer
    // stays under it.
    Click("fullScenesButton");
    QQuickItem* full = Find("fullScenesImage");
    const qreal width = full->width();
    const QPointF offset(-width / 4, -full->height() / 5);
    const QPointF pointer = full->mapToScene(full->boundingRect().center()) + offset;
    const auto spot = [&] {
        const QPointF at = full->mapFromScene(pointer);
        return QPointF(at.x() / full->width(), at.y() / full->height());
    };
    const QPointF pointed = spot();
    for (const int notches : {2, 1, -1}) {
        Wheel("fullScenesView", notches, offset);
        EXPECT_NEAR(spot().x(), pointed.x(), 0.005) << notches;
        EXPECT_NEAR(spot().y(), pointed.y(), 0.005) << notches;
    }
    EXPECT_NEAR(full->width(), width * 1.15 * 1.15, 1);
    Wheel("fullScenesView", -2);
    EXPECT_NEAR(full->width(), width, 1);
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("fullScenesImage"));
    Click("Image/closeButton");

    const auto log = Await(GameService::GetUserImg2ImageLog(1, 12));
    ASSERT_TRUE(log && log->data && !log->data->docs.empty());
    const QImage sent = Await(GameService::GetTexture2Async(log->data->docs.front().imageOrigin));
    EXPECT_EQ(sent.size(), QSize(896, 512));
    EXPECT_EQ(log->data->docs.front().imagePrompt, "Make it snowy");
}

} // namespace
} // namespace vela::test
