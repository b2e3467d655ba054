/*
 * Tests how a picture is picked, read and brought to an upload size. The sizing tests call the
 * static steps with plain numbers and then the whole Normalise on real images. The widget tests
 * load an UploadImageV2, queue the picker's answer, press its button and wait for
 * onLoadLocalImage, whose path and picture size are gathered in picks. The last test drives the
 * desktop picker itself, from the folder stored in the preferences to the path or empty answer it
 * returns.
 */
#include "app/common/pictures/ivra_utilities.h"
#include "app/common/pictures/upload_image.h"
#include "platform/base/files.h"
#include "platform/desktop/device/desktop_gallery.h"
#include "platform/engine/scene/stage.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/device/test_device.h"
#include "tests/support/ui_test.h"

#include <QDir>
#include <QImageWriter>
#include <QQuickWindow>

#include <algorithm>

namespace vela {
namespace {

using namespace testing;

// One picture traced through the sizing steps, in their order. For 1000x700 the target is 960x640,
// as both sides are floored to multiples of 64. The first crop takes the target's shape out of the
// source at 1000x667, the second cuts that to 3:2 at 1000x666, and the result is the fixed upload
// size for 3:2, 768x512.
struct Normalisation {
    QSize source;
    QSize target;
    QRect firstCrop;
    RatioImage ratio;
    QSize secondCrop;
    QSize result;
};

TEST(UploadSizingTest, EveryPictureEndsInTheUploadSizeOfItsShape) {
    const Normalisation cases[] = {
        {{4000, 3000}, {1024, 768}, {0, 0, 4000, 3000}, RatioImage::R5x4, {3750, 3000}, {640, 512}},
        {{3000, 4000}, {768, 1024}, {0, 0, 3000, 4000}, RatioImage::R4x5, {3000, 3750}, {512, 640}},
        {{1920, 1080}, {1024, 576}, {0, 0, 1920, 1080}, RatioImage::R7x4, {1890, 1080}, {896, 512}},
        {{1080, 1920}, {576, 1024}, {0, 0, 1080, 1920}, RatioImage::R4x7, {1080, 1890}, {512, 896}},
        {{2048, 2048},
         {1024, 1024},
         {0, 0, 2048, 2048},
         RatioImage::R1x1,
         {2048, 2048},
         {512, 512}},
        // 16 rows are left below the block, and 17 above it.
        {{1000, 700}, {960, 640}, {0, 17, 1000, 667}, RatioImage::R3x2, {1000, 666}, {768, 512}},
        {{640, 480}, {640, 448}, {0, 16, 640, 448}, RatioImage::R3x2, {640, 426}, {768, 512}},
        {{100, 100}, {64, 64}, {0, 0, 100, 100}, RatioImage::R1x1, {100, 100}, {512, 512}},
        {{1024, 1024},
         {1024, 1024},
         {0, 0, 1024, 1024},
         RatioImage::R1x1,
         {1024, 1024},
         {512, 512}},
        {{1025, 1000}, {1024, 960}, {0, 20, 1025, 961}, RatioImage::R1x1, {961, 961}, {512, 512}},
        // Sides that would floor to 0 stay at 64, and no crop is thinner than a pixel.
        {{40, 30}, {64, 64}, {5, 0, 30, 30}, RatioImage::R1x1, {30, 30}, {512, 512}},
        {{5000, 3}, {1024, 64}, {2476, 0, 48, 3}, RatioImage::R7x4, {5, 3}, {896, 512}},
        {{3, 5000}, {64, 1024}, {0, 2476, 3, 48}, RatioImage::R4x7, {3, 5}, {512, 896}},
        {{1, 1}, {64, 64}, {0, 0, 1, 1}, RatioImage::R1x1, {1, 1}, {512, 512}},
    };
    for (const auto& [source, target, firstCrop, ratio, secondCrop, result] : cases) {
        SCOPED_TRACE(testing::PrintToString(source));
        EXPECT_EQ(UploadSizing::TargetSize(source), target);
        EXPECT_EQ(UploadSizing::CropRectBySize(source, target), firstCrop);
        // The ratio is chosen from the target size, not from the source. 1024x768 is 1.33, which
        // lies nearer to 5:4 (1.25) than to 3:2 (1.5), so a 4:3 photo ends as 640x512.
        EXPECT_EQ(IvraUtilities::NearestRatio(target.width(), target.height()), ratio);
        // The enum value is the row index of the table, so the order of RatioImage and of the rows
        // must stay the same.
        const auto& entry = IvraUtilities::kRatioTable[static_cast<std::size_t>(ratio)];
        // This crop drops fractions where the first one rounds: 1000 / 1.5 is 666.67 and gives 666
        // here, while 1000 * 640 / 960 gave 667 above.
        EXPECT_EQ(UploadSizing::CropRectByRatio(firstCrop.size(), entry[2], entry[3]).size(),
                  secondCrop);
        QImage picture(source, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        EXPECT_EQ(UploadSizing::Normalise(picture).size(), result);
    }
}

TEST(UploadSizingTest, TheCropsKeepTheCentreOfThePicture) {
    // Red on the left half and blue on the right; both crops take off the sides.
    QImage picture(1000, 300, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 500; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    const QImage result = UploadSizing::Normalise(picture);
    ASSERT_EQ(result.size(), QSize(896, 512));
    // The border between the colours is at x 500 of 1000 and must land at 448 of 896. The samples
    // sit four pixels to each side of it, which leaves room for colours blended by the scaling but
    // catches a crop that is off centre.
    EXPECT_EQ(result.pixel(444, 256), qRgb(255, 0, 0));
    EXPECT_EQ(result.pixel(452, 256), qRgb(0, 0, 255));
}

TEST(UploadSizingTest, OnlyPictureExtensionsPass) {
    // Case does not matter, the last extension decides, and a name needs something before its dot:
    // ".png" alone fails, as does "png" without a dot.
    const std::pair<QString, bool> cases[] = {
        {"/a/b.JPEG", true},     {"/a/b.heic", true}, {"/a/b.Png", true}, {"/a/b.gif", false},
        {"/a/b.png.txt", false}, {".png", false},     {"/a/png", false}};
    for (const auto& [path, passes] : cases)
        EXPECT_EQ(UploadImageV2::CheckFileExtension(path), passes) << path.toStdString();
}

class UploadImageTest : public test::UiTest {
protected:
    void OnRuntimeStarted() override {
        test::ProvideTestDevice();
        UiTest::OnRuntimeStarted();
        upload = qobject_cast<UploadImageV2*>(Load("import Vela.Common\n UploadImageV2 {}"));
        // Failed reads arrive here too, with an empty image, so a size of 0x0 in picks stands for
        // a picture that could not be loaded.
        upload->onLoadLocalImage.Add(upload, [this](const QString& path, const QImage& sprite) {
            picks.emplace_back(path, sprite.size());
        });
    }

    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dataDir.filePath(name);
        Files::Write(path, bytes);
        return path;
    }

    /// Picks the file as the user would, and waits until it has been read.
    void Pick(const std::optional<QString>& path) {
        // The count is taken before the click, so that the wait ends on the report of this pick
        // and not on an earlier one.
        const std::size_t before = picks.size();
        test::AnswerImagePicks(path);
        upload->OnButtonSelectImageClicked();
        // A file refused for its extension sends no report and would time out here, so such a pick
        // has to be made without this helper. The assertion leaves only Pick; the calling test
        // goes on.
        ASSERT_TRUE(Eventually([&] { return picks.size() > before; }));
    }

    UploadImageV2* upload = nullptr;
    std::vector<std::pair<QString, QSize>> picks;
};

TEST_F(UploadImageTest, APickedPhotoIsReadByContentTurnedUprightAndResized) {
    // A camera's landscape pixels, with the note that they are to be turned on their side.
    QImage photo(400, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString path = dataDir.filePath("photo.png");
    // The format is given explicitly, so the file holds JPEG data under a .png name and loads only
    // if the content decides the decoder.
    QImageWriter writer(path, "jpeg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(photo));

    Pick(path);
    // Turned upright, the 400x200 pixels become 200x400. The target is 192x384, a ratio of 0.5,
    // whose nearest entry is 4:7, hence 512x896. Without the turn the result would be 896x512.
    EXPECT_THAT(picks, ElementsAre(Pair(path, QSize(512, 896))));
    EXPECT_EQ(upload->Picture().size(), QSize(512, 896));
    EXPECT_EQ(upload->LocalImagePath(), path);
    EXPECT_FALSE(upload->Loading());

    // Shown again, it reads the file again.
    upload->setVisible(false);
    Frames();
    upload->setVisible(true);
    EXPECT_TRUE(Eventually([&] { return picks.size() == 2; }));
}

TEST_F(UploadImageTest, AFileThatCannotBeReadIsReportedAndTheShownPictureStays) {
    QImage square(100, 100, QImage::Format_RGB32);
    square.fill(Qt::blue);
    // A picture set directly is kept at its own size and adds nothing to picks, so 100x100 below
    // shows that the failed picks did not replace it.
    upload->LoadImage(square);
    const QString notice = "Vela supports image extensions";
    const QString unreadable = "This picture could not be read.";

    const QString heic = Write("photo.HEIC", "\0\0\0\x18"
                                             "ftypheic");
    Pick(heic);
    // Only its header is real: it claims 10,000 pixels on each side.
    const QString huge = Write("huge.png", "P5\n10000 10000\n255\n");
    Pick(huge);
    EXPECT_THAT(picks, ElementsAre(Pair(heic, QSize(0, 0)), Pair(huge, QSize(0, 0))));
    EXPECT_TRUE(TextAppears(unreadable));
    EXPECT_FALSE(ShowsText(notice)) << "the names were fine";
    EXPECT_EQ(upload->Picture().size(), QSize(100, 100));

    // Gives the first notice time to go away, since the check after the next pick expects it to be
    // absent.
    Advance(3);
    const QString gif = Write("moving.gif", "GIF89a");
    test::AnswerImagePicks(gif);
    upload->OnButtonSelectImageClicked();
    EXPECT_TRUE(TextAppears(notice));
    EXPECT_FALSE(ShowsText(unreadable));
    // The refusal by name happens before any read, so the count stays at two.
    EXPECT_EQ(picks.size(), 2);

    // A picker closed without a choice still reports, with an empty path and no picture.
    Pick(std::nullopt);
    EXPECT_EQ(picks.back(), std::pair(QString(), QSize(0, 0)));
    upload->SetDefaultAvatar();
    EXPECT_FALSE(upload->HasPicture());
    EXPECT_EQ(upload->LocalImagePath(), "");
}

TEST_F(UploadImageTest, TheDirectLoaderTakesAnyNameAndFailsWithoutANotice) {
    QImage photo(300, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkRed);
    const QString kept = dataDir.filePath("avatar.txt");
    ASSERT_TRUE(photo.save(kept, "PNG"));
    const QString broken = Write("broken.png", "not a picture");

    // An empty path reports nothing: the first entry in picks is the one for the next call.
    upload->IELoadImage("");
    upload->IELoadImage(kept);
    // Waiting for each load before starting the next fixes the order of the reports compared
    // below.
    ASSERT_TRUE(Eventually([&] { return picks.size() == 1; }));
    upload->IELoadImage(broken);
    ASSERT_TRUE(Eventually([&] { return picks.size() == 2; }));
    // The 300x300 PNG is accepted despite its .txt name and is normalised like a picked one, to
    // the square size of 512x512.
    EXPECT_THAT(picks, ElementsAre(Pair(kept, QSize(512, 512)), Pair(broken, QSize(0, 0))));
    EXPECT_FALSE(ShowsText("Vela supports image extensions"));
    EXPECT_FALSE(ShowsText("This picture could not be read."));
}

TEST_F(UploadImageTest, TheDesktopPickerShowsFoldersAndPicturesAndOpensWhereTheLastOneWas) {
    zemko::Stage::Ins().Window()->resize(320, 568);
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString photos = dataDir.filePath("photos");
    ASSERT_TRUE(QDir().mkpath(photos + "/trip"));
    ASSERT_TRUE(photo.save(photos + "/cat.png"));
    ASSERT_TRUE(photo.save(photos + "/trip/beach.JPG", "JPEG"));
    Write("photos/notes.txt", "not a picture");
    // The picker takes its starting folder from this preference, so it must be set before
    // PickImage is called.
    zemko::Preferences::Ins().SetString(DesktopGallery::kLastFolderKey, photos);

    DesktopGallery gallery;
    // PickImage returns at once with a pending answer. The test then works the picker's rows, and
    // Await collects the path after the last click.
    const auto picked = gallery.PickImage("Select an image", "image/*");
    ASSERT_TRUE(Appears("pickerRow cat.png"));
    EXPECT_FALSE(IsShown("pickerRow notes.txt"));
    // One row under the other, each whole inside the narrowest window.
    const QRectF folder =
        Find("pickerRow trip")->mapRectToScene(Find("pickerRow trip")->boundingRect());
    const QRectF picture =
        Find("pickerRow cat.png")->mapRectToScene(Find("pickerRow cat.png")->boundingRect());
    EXPECT_LE(folder.bottom(), picture.top());
    for (const QRectF& row : {folder, picture}) {
        EXPECT_GE(row.height(), 48);
        EXPECT_GE(row.left(), 0);
        EXPECT_LE(row.right(), 320);
    }
    Screenshot("image-picker-320");
    zemko::Stage::Ins().Window()->resize(390, 844);
    Screenshot("image-picker-390");

    // The folder line follows the folder shown, into a folder and up again.
    for (const QString& folder : {photos, photos + "/trip", photos, photos + "/trip"}) {
        // The first pass clicks nothing, because the picker already shows photos and beach.JPG is
        // not in view. The next passes go into trip, up, and into trip again, so the loop ends
        // where beach.JPG can be clicked.
        if (folder.endsWith("trip"))
            Click("pickerRow trip");
        else if (IsShown("pickerRow beach.JPG"))
            Click("imagePickerUp");
        ASSERT_TRUE(Appears(folder.endsWith("trip") ? "pickerRow beach.JPG" : "pickerRow cat.png"))
            << folder.toStdString();
        EXPECT_EQ(TextOf("imagePickerFolder"), folder);
    }
    Click("pickerRow beach.JPG");
    EXPECT_EQ(Await(picked), photos + "/trip/beach.JPG");
    EXPECT_TRUE(Disappears("ImagePicker"));

    // It opens in the folder of that picture, and the back key answers none.
    const auto again = gallery.PickImage("Select an image", "image/*");
    ASSERT_TRUE(Appears("pickerRow beach.JPG"));
    // Going up first shows that leaving by the back key gives no answer even after moving between
    // folders.
    Click("imagePickerUp");
    ASSERT_TRUE(Appears("pickerRow cat.png"));
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(Await(again), std::nullopt);
    EXPECT_TRUE(Disappears("ImagePicker"));
}

} // namespace
} // namespace vela
