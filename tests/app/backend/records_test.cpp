#include "app/backend/config/game_config.h"
#include "app/backend/manager/game_broker.h"
#include "app/backend/records/app_records.h"
#include "app/backend/records/file_handler.h"
#include "app/backend/records/ivra_local_data.h"
#include "app/backend/records/user_chat_save_data.h"
#include "tests/support/engine_test.h"

#include <QDir>

namespace vela {
namespace {

using namespace testing;
using AppRecordsTest = test::EngineTest;

QStringList SavedTexts() {
    QStringList texts;
    for (const ChatTextData& row : UserChatSaveData::Ins().ChatTexts)
        texts << (row.IsShowLoading ? "loading" : row.Text);
    return texts;
}

TEST_F(AppRecordsTest, AnAnswerUpdatesItsOwnRowAndOneThatNeverCameSaysSoAfterARestart) {
    ChatTextData answer("...", StyleChat::Bot, "");
    ChatTextData cutOff(qtTrId("TXT_CHAT_GENERATING"), StyleChat::BotAssistant, "ABC");
    answer.IsShowLoading = cutOff.IsShowLoading = true;
    const ChatTextData deleted("gone", StyleChat::User, "abc");
    for (const ChatTextData& row : {answer, deleted, cutOff})
        UserChatSaveData::Ins().AddChatText(row);

    UserChatSaveData::Ins().DeleteText("abc");
    EXPECT_TRUE(UserChatSaveData::Ins().UpdateChatText(answer.ID, "Hello"));
    EXPECT_FALSE(UserChatSaveData::Ins().UpdateChatText(deleted.ID, "Back"));
    LocalData::Ins().allowSave = false;
    Restart();
    EXPECT_THAT(SavedTexts(), ElementsAre("Hello", qtTrId("TXT_CHAT_NOT_ANSWERED")));

    Restart();
    RegisterAppRecords();
    LocalData::DeleteAll();
    EXPECT_THAT(SavedTexts(), IsEmpty());
}

TEST_F(AppRecordsTest, APictureStaysInItsFolderWhateverItsNameAndIsNeverReplaced) {
    const auto square = [](int side) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image;
    };
    for (const char* name : {"../a\\b%\n", "Chef Marco", "Chef Marco"})
        Await(FileHandler::SaveImage(square(FileHandler::GetBytes(name) ? 9 : 4), name));

    EXPECT_THAT(QDir(FileHandler::pathTexture()).entryList(QDir::Files | QDir::Hidden),
                UnorderedElementsAre("..%2Fa%5Cb%25%0A.txt", "Chef Marco.txt"));
    EXPECT_EQ(QImage::fromData(FileHandler::GetBytes("Chef Marco").value()).width(), 4);
}

TEST_F(AppRecordsTest, TheLocalSettingsRefuseNoAvatarAndReadAnOldZeroIdAsOne) {
    IvraLocalData& local = IvraLocalData::Ins();
    local.SaveAvatarWithPath("/pictures/me.png");
    local.SaveAvatarWithId(0);
    local.SaveAvatarWithPath("");
    EXPECT_TRUE(local.isUseLocalAvatar);
    EXPECT_EQ(local.pathLocalAvatar, "/pictures/me.png");

    int heard = 0;
    const Trackable listener;
    GameBroker::Subscribe(
        "OnChangeLanguge", Owner(&listener), [&heard](auto&) { ++heard; }, false);
    for (int time = 0; time < 2; ++time)
        local.SaveSpeechData(TextToSpeechData());
    EXPECT_EQ(heard, 2);

    local.avatarId = 0;
    local.Save();
    LocalData::Ins().allowSave = false;
    Restart();
    EXPECT_EQ(IvraLocalData::Ins().avatarId, 1);
    EXPECT_EQ(IvraLocalData::Ins().VoiceNameSpeech, TextToSpeechData().VoiceName);
    EXPECT_TRUE(IvraLocalData::Ins().isUseLocalAvatar);
}

TEST_F(AppRecordsTest, TheShippedSettingsHangTogether) {
    const GameConfig& config = GameConfig::Ins();
    EXPECT_NE(config.FindTTSModule("Vietnamese (Vietnam)", "FEMALE", TextToSpeechData().VoiceName),
              nullptr);
    EXPECT_EQ(config.FindTTSModule("en-US", "vi-VN-Neural2-A"), nullptr);
    for (const auto& [language, voices] : config.GetModulesLanguageSpeech())
        EXPECT_THAT(GameConfig::GetGendersSpeech(voices), ElementsAre("FEMALE", "MALE"));

    for (const AvatarConfig& avatar : config.avatarsConfigs)
        EXPECT_FALSE(avatar.avatarSprite.Url().isEmpty());
    for (const AILoverDataConfig& companion : config.AILoverDatas) {
        const auto picture =
            std::ranges::find(config.AvatarLoverDatas, companion.avatarId.toInt(), &BaseData::id);
        ASSERT_NE(picture, config.AvatarLoverDatas.end());
        EXPECT_EQ(picture->isFamale, companion.gender == 1);
        EXPECT_FALSE(picture->avatar.Url().isEmpty());
    }
}

} // namespace
} // namespace vela
