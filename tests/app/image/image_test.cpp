/*
 * Covers the image features from the category tree to the saved file. Server categories are
 * flattened into styles that the pages read from GameConfig, and small static helpers are checked
 * for address, name, size and text limits. The list models are filled through their own methods
 * and read back by row and role, and the chat tests also compare them with UserChatSaveData across
 * a Restart. Files are written in the background, so the tests await a save or poll for its file
 * before they look at it.
 */
#include "app/backend/config/game_config.h"
#include "app/backend/records/file_handler.h"
#include "app/backend/records/user_chat_save_data.h"
#include "app/image/categories/category_config_manager.h"
#include "app/image/history/history_models.h"
#include "app/image/panels/image_to_image.h"
#include "app/image/prompts/brower_tab.h"
#include "app/image/prompts/search_promtpt.h"
#include "app/image/share/image_saver.h"
#include "app/image/share/picture_source.h"
#include "app/image/tab/ui_chat_image_osa.h"
#include "app/image/viewer/ui_zoom_image.h"
#include "framework/core/util/list_ext.h"
#include "platform/engine/clock.h"
#include "tests/support/engine_test.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <sys/stat.h>

namespace vela {
namespace {

using testing::ElementsAre;
using testing::Pair;
using ImageTest = zemko::test::EngineTest;

// Options are themselves Child values, so nested calls build a tree of any depth.
Child Node(const QString& id, std::vector<Child> options = {}) {
    return {id, 1, "http://art.test/" + id + ".png", "Label " + id, std::move(options)};
}

std::vector<QString> StyleIds(const CategoryImageData& category) {
    return ListExt::Map(category.Styles, [](const auto& style) { return style->StyleId; });
}

TEST_F(ImageTest, ATextTreeTakesTheOptionsOfItsFirstChildAndAPictureTreeEveryChild) {
    const std::vector<Category> tree{
        {"c1", {Node("a", {Node("a1"), Node("a2")}), Node("b"), Node("c")}, 1, "icon", "One"},
        {"c2", {}, 1, "icon", "Empty"}};

    const auto text = CategoryConfigManager::WriteDataToConfig(tree, CategoryModel::TextToImage);
    ASSERT_EQ(text.size(), 2u);
    // In the text tree only the options under "a" count; "b" and "c" are left out.
    EXPECT_THAT(StyleIds(*text[0]), ElementsAre("a1", "a2"));
    EXPECT_TRUE(text[0]->IsPro);
    // The style carries the id of its top category, not that of "a", the child it was nested in.
    EXPECT_EQ(text[0]->Styles[0]->CategoryId, "c1");
    EXPECT_TRUE(text[1]->Styles.empty());

    const auto pictures =
        CategoryConfigManager::WriteDataToConfig(tree, CategoryModel::ImageToImage);
    // A child with options is replaced by them, and a child without any becomes a style itself:
    // "a" gives a1 and a2, while "b" and "c" stand for themselves.
    EXPECT_THAT(StyleIds(*pictures[0]), ElementsAre("a1", "a2", "b", "c"));
    EXPECT_EQ(pictures[0]->Model, CategoryModel::ImageToImage);
}

TEST_F(ImageTest, APageSelectsTheFirstStyleOfATappedCategoryAndKeepsItsChoiceOnAReset) {
    const std::vector<Category> tree{{"c1", {Node("a"), Node("b")}, 1, "", "One"},
                                     {"c2", {Node("x"), Node("y")}, 1, "", "Two"}};
    GameConfig::Ins().Categories =
        CategoryConfigManager::WriteDataToConfig(tree, CategoryModel::ImageToImage);
    // The categories and this flag are set before OnShow, so that the page finds its configuration
    // already loaded.
    CategoryConfigManager::Ins().IsLoadIdFinish = true;
    ImageToImage page(CategoryModel::ImageToImage);
    page.OnShow();
    EXPECT_EQ(page.SelectedCategory(), "c1");
    EXPECT_EQ(page.SelectedStyle(), "a");
    EXPECT_EQ(page.StrengthText(), "75%");

    page.SelectCategory("c2");
    EXPECT_EQ(page.SelectedStyle(), "x");
    page.SelectStyle("y");
    page.OnChangeSlider(0.333);
    EXPECT_EQ(page.StrengthText(), "33%");
    EXPECT_FLOAT_EQ(page.Strength(), 0.333f);
    // The reset brings the strength back to 75% but leaves the chosen style alone.
    page.ResetData();
    EXPECT_EQ(page.SelectedStyle(), "y");
    EXPECT_EQ(page.StrengthText(), "75%");

    TextToImage text;
    text.OnShow();
    // The configuration holds only picture styles here, so the text page has no category to offer.
    EXPECT_TRUE(text.categoryImages.empty());
    EXPECT_EQ(text.GetTextToImageData().valueStrange, 1);
}

TEST_F(ImageTest, AnIconCacheNameFromTheServerStaysInsideItsFolder) {
    const QString folder = Runtime::Current().DataPath("Category");
    for (const auto& [id, label] :
         {std::pair{"../../x", "y"}, {"a", "b/../../c"}, {"a\\b", "%2e"}}) {
        const QString path = CategoryConfigManager::CachePath(id, label);
        // A separator kept from the id or the label would add a folder level or climb out with
        // "..", and the parent would no longer equal the cache folder.
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << path.toStdString();
    }
}

TEST_F(ImageTest, OnlyHttpAddressesAreFetched) {
    EXPECT_THROW(Await(PictureSource::Bytes("file:///etc/passwd")), Error);
    EXPECT_THROW(Await(PictureSource::Bytes("ftp://host.test/a.png")), Error);
    // Bytes passes the refusal on as an Error, while Load turns it into a null image, so callers
    // of Load have to check isNull.
    EXPECT_TRUE(Await(PictureSource::Load("file:///etc/passwd")).isNull());
}

TEST_F(ImageTest, APinchZoomsBetweenItsLimitsAndIgnoresASpotStart) {
    UIZoomImage zoom;
    zoom.Pinch(100, true);
    zoom.Pinch(300, false);
    // The scale is the current distance over the starting one, held between 0.5 and 2: 300 / 100
    // would be 3 and stops at 2, 150 / 200 gives 0.75, and 1 / 200 stops at 0.5.
    EXPECT_EQ(zoom.Scale(), 2);

    zoom.ResetImage();
    zoom.Pinch(200, true);
    zoom.Pinch(150, false);
    EXPECT_DOUBLE_EQ(zoom.Scale(), 0.75);
    zoom.Pinch(1, false);
    EXPECT_EQ(zoom.Scale(), 0.5);
    zoom.EndPinch();
    EXPECT_FALSE(zoom.IsPinching());

    zoom.ResetImage();
    // A starting distance of 0 cannot serve as a divisor, so the pinch does not begin yet. The 50
    // that follows becomes the start at scale 1, and 75 / 50 gives 1.5.
    zoom.Pinch(0, true);
    EXPECT_FALSE(zoom.IsPinching());
    // It begins at the first distance that is not 0.
    zoom.Pinch(50, false);
    EXPECT_EQ(zoom.Scale(), 1);
    zoom.Pinch(75, false);
    EXPECT_DOUBLE_EQ(zoom.Scale(), 1.5);

    // The wheel obeys the same upper limit as the pinch.
    zoom.Wheel(100);
    EXPECT_EQ(zoom.Scale(), 2);
}

TEST_F(ImageTest, ABrowserPictureFitsItsBoxAndItsPromptIsCutAndEscaped) {
    // Larger pictures shrink until the longer side is 680, keeping their shape: 1024x512 is scaled
    // by 680 / 1024 to 680x340. Smaller ones are not enlarged.
    EXPECT_EQ(ImageBrowerPopup::FittedSize({1024, 512}), QSizeF(680, 340));
    EXPECT_EQ(ImageBrowerPopup::FittedSize({400, 300}), QSizeF(400, 300));
    EXPECT_EQ(ImageBrowerPopup::FittedSize({512, 1024}), QSizeF(340, 680));

    const QString prefix = "<b>" + qtTrId("TXT_BROWSER_PROMPT") + "</b>";
    // A text of 64 characters is shown whole, but a longer one is cut to 50, not to 64, before the
    // dots.
    const QString exact(64, 'a');
    EXPECT_EQ(ImageBrowerPopup::LabelFor(exact), prefix + exact);
    EXPECT_EQ(ImageBrowerPopup::LabelFor(QString(100, 'b')), prefix + QString(50, 'b') + "...");
    EXPECT_EQ(ImageBrowerPopup::LabelFor("<img src=x> & co"),
              prefix + "&lt;img src=x&gt; &amp; co");
    // A face whose two halves would fall either side of the cut.
    const QString pair =
        QString(49, 'c') + QString::fromUtf8("\xF0\x9F\x98\x80") + QString(20, 'd');
    // The face takes two UTF-16 units, at positions 49 and 50, so a cut after 50 units would keep
    // half of it. The cut moves back to 49 instead.
    EXPECT_EQ(ImageBrowerPopup::LabelFor(pair), prefix + QString(49, 'c') + "...");
}

TEST_F(ImageTest, HintTextsAreShortenedFromTheRightEndWithoutSplittingAPair) {
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(SearchPromtpt::GetChildText("short"), "short");
    // GetChildText keeps the last 40 units with the dots in front, while GetItemText keeps the
    // first 40 with the dots behind.
    EXPECT_EQ(SearchPromtpt::GetChildText(QString(50, 'x')), "..." + QString(40, 'x'));
    // 39 letters and the two units of the face make 41. Keeping 40 would split the face, so it is
    // dropped whole. The next case does the same at the other end.
    EXPECT_EQ(SearchPromtpt::GetItemText(QString(39, 'y') + face), QString(39, 'y') + "...");
    EXPECT_EQ(SearchPromtpt::GetChildText(QString(20, 'z') + face + QString(39, 'w')),
              "..." + QString(39, 'w'));
}

TEST_F(ImageTest, FailedPicturesLeaveTheGridAndAskForMoreWhileTheHistoryHasIt) {
    UIHistoryOSA grid;
    for (int id = 0; id < 12; ++id)
        grid.AddItem({.id = id, .Prompt = QString::number(id)});
    // False marks the picture as failed and true as loaded. An id that is not in the grid, such as
    // 99, is ignored.
    grid.SetErrorImg(3, false);
    grid.SetErrorImg(7, true);
    grid.SetErrorImg(99, false);
    // One failed row leaves, so 11 of 12 remain, and 30 against 12 means that there is more to ask
    // for. With 11 against 12 below, the answer is false even though row 0 has just failed.
    EXPECT_TRUE(grid.RemoveItemsInvalid(30, 12));
    EXPECT_EQ(grid.rowCount(), 11);
    EXPECT_EQ(grid.Find(3), nullptr);
    EXPECT_NE(grid.Find(7), nullptr);

    grid.SetErrorImg(0, false);
    EXPECT_FALSE(grid.RemoveItemsInvalid(11, 12));
    EXPECT_FALSE(grid.RemoveItemsInvalid(11, 12));
}

TEST_F(ImageTest, AChatBubbleKeepsTheTimeItWasAddedAndALogRowShowsNone) {
    UICollectionChatOSA list;
    list.AddNewtext("Hello", 0);
    const QString added = GetTime(Clock::Ins().Now());
    // Three minutes are enough to change the time text, so a bubble that read the clock when drawn
    // would differ from the text noted above.
    Advance(3 * 60);
    list.AddImage("A whale", 1, QUrl("file:///whale.png"));
    const auto timeOf = [&](int row) {
        return list.data(list.index(row), UICollectionChatOSA::Time).toString();
    };
    EXPECT_EQ(timeOf(0), added);
    EXPECT_EQ(timeOf(1), GetTime(Clock::Ins().Now()));
    EXPECT_NE(timeOf(0), timeOf(1));

    list.AddData({{"From the server's log", 1}});
    // The log entry brings no time of its own, and the row shows an empty text rather than the
    // current time.
    EXPECT_EQ(timeOf(0), "");
}

TEST_F(ImageTest, APictureBubbleKeepsItsPictureUnderItsFileIdAndCanBeDeleted) {
    UIChatImageOSA list;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    list.AddNewImage("Prompt", {}, StyleChat::User, true, false);
    const ChatImageData bot = list.AddNewImage("Prompt", picture, StyleChat::Bot, false, false);
    const ChatImageData pending = list.AddNewImage("Later", {}, StyleChat::Bot, true, true);
    // The picture is written in the background after the bubble is added, so its file has to be
    // polled for.
    ASSERT_TRUE(Eventually([&] { return QFile::exists(FileHandler::PathOf(bot.IDImage)); }));
    // The file id ends in the day of the bubble's date, such as "-05" on the fifth of a month. A
    // bubble without a picture has no file id, as the next check shows.
    EXPECT_TRUE(bot.IDImage.endsWith(bot.DateTime.toString("-dd")));
    EXPECT_TRUE(UserChatSaveData::Ins().ChatImages[0].IDImage.isEmpty());
    EXPECT_TRUE(UIChatImageOSA::PictureOf(pending).isEmpty());

    Await(list.UpdateImage(pending, picture));
    EXPECT_FALSE(UserChatSaveData::Ins().ChatImages[2].IsShowLoading);
    // pending is a copy made before the picture arrived, and PictureOf still finds the picture
    // through it.
    EXPECT_FALSE(UIChatImageOSA::PictureOf(pending).isEmpty());

    list.DeleteItem(bot.ID);
    list.DeleteItem("no such bubble");
    // Reading after a restart shows that the deletion reached the saved data and that the unknown
    // id removed nothing. The remaining "Prompt" is the user's bubble.
    Restart();
    EXPECT_THAT(ListExt::Map(UserChatSaveData::Ins().ChatImages, &ChatImageData::Text),
                ElementsAre("Prompt", "Later"));
}

// Whatever kept it from the bubble, a picture that will not come is told as not made, and the
// bubble keeps its prompt.
TEST_F(ImageTest, AnAnswersBubbleWithoutAPictureToComeIsNotMade) {
    UIChatImageOSA list;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const ChatImageData made = list.AddNewImage("Made", picture, StyleChat::Bot, false, false);
    // Three ways to end without a picture follow: none given and none loading, loading stopped,
    // and a write that fails. The user's own bubble has no picture either but must not count.
    list.AddNewImage("Never downloaded", {}, StyleChat::Bot, false, false);
    const ChatImageData failed = list.AddNewImage("Job failed", {}, StyleChat::Bot, true, true);
    const ChatImageData unkept = list.AddNewImage("Not kept", {}, StyleChat::Bot, true, true);
    list.AddNewImage("Asked", {}, StyleChat::User, true, false);
    ASSERT_TRUE(Eventually([&] { return QFile::exists(FileHandler::PathOf(made.IDImage)); }));
    list.StopLoading(failed.ID);
    // A picture that cannot be encoded fails its write, as a full disk does.
    Await(list.UpdateImage(unkept, QImage()));

    const auto notMade = [&] {
        QStringList texts;
        // Row 0 is the newest bubble, so walking from the last row down gives the texts in the
        // order they were added. The loop is skipped for an empty list.
        for (int row = list.rowCount(); row-- > 0;) {
            if (list.data(list.index(row), UIChatImageOSA::NotMade).toBool())
                texts.append(list.data(list.index(row), UIChatImageOSA::Message).toString());
        }
        return texts;
    };
    const QStringList expected{"Never downloaded", "Job failed", "Not kept"};
    EXPECT_EQ(notMade(), expected);
    Restart();
    const RowList<ChatImageData>& saved = UserChatSaveData::Ins().ChatImages;
    // The saved list is oldest first, and InitList must bring back the same row order and the same
    // state for the comparison to hold.
    list.InitList({saved.begin(), saved.end()});
    EXPECT_EQ(notMade(), expected);
}

// Saved pictures are the user's: in the desktop's Pictures folder (the test's own, never the
// real one), each under a new GUID, with the modes the user's umask gives to the files and to the
// folders that the save makes.
TEST_F(ImageTest, SavedPicturesGoToThePicturesFolderUnderNewGuids) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // This has to stay a fatal check ahead of removeRecursively below, which would otherwise
    // delete the user's real pictures.
    ASSERT_FALSE(pictures.startsWith(QDir::homePath()));
    // The album is named after the app, which is the test program here.
    const QString app = QGuiApplication::applicationDisplayName();
    EXPECT_EQ(ImageSaver::AlbumPath(), pictures + '/' + app);
    // With the folder gone, the first save has to create both it and the album, so the modes
    // checked below are those of newly made folders.
    QDir(pictures).removeRecursively();

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    std::vector<QString> paths;
    const auto done = [&](bool success, const QString& path) {
        EXPECT_TRUE(success);
        paths.push_back(path);
    };
    // A blank name counts as no name: spaces and a tab get a GUID just as the empty text does.
    // Each save is awaited, so paths fills in call order.
    Await(ImageSaver::SaveImage(done, picture, FormatImageSaver::png, " \t "));
    Await(ImageSaver::SaveImage(done, picture, FormatImageSaver::png, ""));
    Await(ImageSaver::SaveImage(done, picture, FormatImageSaver::jpeg, "named"));
    const QRegularExpression guid(
        "^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png$");
    ASSERT_EQ(paths.size(), 3u);
    for (const QString& path : {paths[0], paths[1]}) {
        EXPECT_EQ(QFileInfo(path).path(), ImageSaver::AlbumPath());
        EXPECT_TRUE(guid.match(QFileInfo(path).fileName()).hasMatch()) << path.toStdString();
    }
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_EQ(paths[2], ImageSaver::AlbumPath() + "/named.jpeg");
    QFile jpeg(paths[2]);
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    // JPEG data begins with these three bytes, so the format argument chose the encoder and not
    // just the extension.
    EXPECT_TRUE(jpeg.read(3).startsWith("\xFF\xD8\xFF"));
    // The test runs under the usual umask 022, and the app's data stays private meanwhile.
    const auto modeOf = [](const QString& path) {
        struct stat found {};
        // The mask strips the file type and leaves the permission bits. A failed stat gives 0,
        // which matches none of the expected modes.
        return ::stat(QFile::encodeName(path).constData(), &found) == 0 ? found.st_mode & 07777 : 0;
    };
    // Under umask 022 a file's 0666 becomes 0644 and a folder's 0777 becomes 0755.
    for (const QString& path : paths)
        EXPECT_EQ(modeOf(path), 0644u) << path.toStdString();
    EXPECT_EQ(modeOf(pictures), 0755u);
    EXPECT_EQ(modeOf(ImageSaver::AlbumPath()), 0755u);
    EXPECT_EQ(modeOf(dataDir.path()), 0700u);
    // count() includes "." and "..", so two are taken off to leave the three saved files and no
    // leftover temporary ones.
    EXPECT_EQ(QDir(ImageSaver::AlbumPath()).count() - 2, 3u);
    EXPECT_FALSE(QFileInfo::exists(dataDir.filePath("Pictures")));
}

} // namespace
} // namespace vela
