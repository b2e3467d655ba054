/*
 * Tests the canned data and debugging switches that stand in for the backend. The first three
 * tests check DataFake's pictures, image answers and histories. The others drive the Cheat
 * singleton, by key events or by its switches, and look at the effect on the chat records and the
 * log.
 */
#include "app/backend/cheat/cheat.h"
#include "app/backend/cheat/data_fake.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/records/app_records.h"
#include "app/backend/records/user_chat_save_data.h"
#include "framework/core/settings/global_config.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

#include <QKeyEvent>

namespace vela {
namespace {

using namespace testing;
using CheatTest = test::EngineTest;

constexpr auto kLotus = "a boat in the water with lotus leaves, green, landscapes, very beautiful, "
                        "mysterious jungle, plants, flowers, sky, hills";

// Calls the filter as Qt would and returns whether it consumed the key. The cast reaches
// eventFilter through QObject, where it is public.
bool Press(Cheat& cheat, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    return static_cast<QObject&>(cheat).eventFilter(nullptr, &event);
}

TEST_F(CheatTest, TheCannedPicturesFollowTheirPromptsExactly) {
    const std::vector<ImageDataEnd> table = DataFake::GetImageDataEnds();
    ASSERT_EQ(table.size(), 10U);
    EXPECT_EQ(table[0].text, kLotus);
    EXPECT_EQ(table[1].text, kLotus);
    EXPECT_TRUE(table[9].text.startsWith("a beautiful girl fire mage"));
    for (const ImageDataEnd& entry : table)
        EXPECT_TRUE(entry.original.contains("/art/samples/") && !entry.original.contains('{'));
    // Two entries share the prompt, and must still be different pictures.
    EXPECT_NE(table[0].original, table[1].original);

    const ImageProV3Result finished = DataFake::Text2ImageProV3Result(kLotus);
    ASSERT_TRUE(finished.Succeeded());
    EXPECT_EQ(finished.data->taskStatus, 22);
    EXPECT_THAT(finished.data->images, SizeIs(2));
    // The prompt must match in case and in full: upper case finds no picture, though data is still
    // present, and the beginning "a boat" finds none either.
    EXPECT_THAT(DataFake::Text2ImageProV3Result(QString(kLotus).toUpper()).data->images, IsEmpty());
    EXPECT_THAT(DataFake::GetImageDataEnds("a boat"), IsEmpty());

    const ImageProResult started = DataFake::GetImageProResult();
    EXPECT_EQ(started.data->key, "Empty");
    EXPECT_EQ(started.data->batchTaskId, "Empty");
}

TEST_F(CheatTest, TheBasicAnswerIsAnRgbPngOfTheSampleSize) {
    const QByteArray png =
        QByteArray::fromBase64(DataFake::Text2ImageBasicResult().data->toLatin1());
    // Asserted first, as the bytes read next have their meaning only in a PNG header.
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    // The header's bit depth and colour type: 8 bits of red, green and blue.
    EXPECT_EQ(png.mid(24, 2), QByteArray("\x08\x02", 2));
    EXPECT_EQ(QImage::fromData(png).size(), QSize(387, 516));
}

TEST_F(CheatTest, TheCannedHistoriesShareAddressesAsTheBackendDoes) {
    const auto text = DataFake::GetText2ImgHistory().data->docs;
    ASSERT_THAT(text, SizeIs(10));
    for (const Txt2ImageData& entry : text)
        EXPECT_EQ(entry.imageData, entry.imagePrompt);

    const auto image = DataFake::GetImg2ImgHistory().data->docs;
    ASSERT_THAT(image, SizeIs(10));
    for (std::size_t index = 0; index < image.size(); ++index) {
        const Img2ImageData& entry = image[index];
        EXPECT_NE(entry.imageOrigin, entry.imageData);
        // Entries 0 and 1 have an imageData apart from their imagePrompt; from index 2 on the two
        // are equal.
        EXPECT_EQ(entry.imageData == entry.imagePrompt, index >= 2) << index;
        EXPECT_NE(entry.imageOrigin, entry.imagePrompt);
    }
}

TEST_F(CheatTest, SwitchesStartOffAndFlip) {
    EXPECT_FALSE(Cheat::IsFakeDataAll());
    Cheat::Ins().FakeData();
    EXPECT_TRUE(Cheat::IsFakeDataAll());
    Cheat::Ins().FakeData();
    EXPECT_FALSE(Cheat::IsFakeDataAll());

    Cheat::Ins().SetNumberRandom("12");
    // Neither a fraction nor a word is taken, so the 12 remains.
    Cheat::Ins().SetNumberRandom("1.5");
    Cheat::Ins().SetNumberRandom("many");
    EXPECT_EQ(Cheat::Ins().numberRandomAds, 12);
}

TEST_F(CheatTest, TheTestMessagesAlternateAuthorsOnlyWhileTheProfileAllowsCheats) {
    RegisterAppRecords();
    Cheat& cheat = Cheat::Ins();
    GlobalConfig::Ins().selectedProfileId = 1;
    GlobalConfig::Ins().SelectProfile();
    // With profile 1 the filter lets these keys through and no message is added.
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6})
        EXPECT_FALSE(Press(cheat, key));
    EXPECT_EQ(UserChatSaveData::Ins().ChatTexts.size(), 0U);

    GlobalConfig::Ins().selectedProfileId = 2;
    GlobalConfig::Ins().SelectProfile();
    // F7 is no cheat key, so it passes even under profile 2.
    EXPECT_FALSE(Press(cheat, Qt::Key_F7));
    EXPECT_TRUE(Press(cheat, Qt::Key_F4));
    EXPECT_TRUE(Press(cheat, Qt::Key_F5));
    const auto& texts = UserChatSaveData::Ins().ChatTexts;
    // Asserted before the indexing below, since texts[99] needs the full hundred.
    ASSERT_EQ(texts.size(), 100U);
    EXPECT_EQ(texts[0].Text, "Text: 0");
    EXPECT_EQ(texts[0].StyleChat, StyleChat::Bot);
    EXPECT_EQ(texts[1].StyleChat, StyleChat::User);
    EXPECT_EQ(texts[99].Text, "Text: 99");
    const auto& images = UserChatSaveData::Ins().ChatImages;
    ASSERT_EQ(images.size(), 50U);
    EXPECT_EQ(images[49].IDImage, "c294018d-253a-429e-aac8-1dfc14355333-25");
}

TEST_F(CheatTest, TheCountdownsLogEachSecondOnlyWhileAsked) {
    test::LogCapture log;
    Cheat::Ins().isShowTime = true;
    GameManager::Ins().ShowGrating();
    GameManager::Ins().Init();
    Advance(3);
    EXPECT_TRUE(log.Contains("Rating countdown: 58 s left"));
    // Only the logging is switched off. The countdown runs on, as the last check shows once 66
    // seconds have passed.
    Cheat::Ins().isShowTime = false;
    log.Clear();
    Advance(3);
    EXPECT_FALSE(log.Contains("countdown:"));
    Advance(60);
    EXPECT_TRUE(GameManager::Ins().IsCanShowGrating);
}

} // namespace
} // namespace vela
