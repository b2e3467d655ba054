/*
 * Tests what the app keeps on disk: chats in the save store, pictures in files, local settings,
 * and also the shipped configuration. Restart ends a run and begins the next, so what a test sees
 * afterwards was stored. Several tests switch off allowSave first, to show that the data was
 * written before the run ended. ChatsKeptApartTest saves chats under other entry names and uses
 * SQLite triggers to make deletes or inserts fail at a chosen point.
 */
#include "app/backend/config/game_config.h"
#include "app/backend/manager/game_broker.h"
#include "app/backend/records/app_records.h"
#include "app/backend/records/file_handler.h"
#include "app/backend/records/ivra_local_data.h"
#include "app/backend/records/user_chat_save_data.h"
#include "platform/base/database.h"
#include "platform/base/files.h"
#include "tests/support/engine_test.h"

#include <QDir>

#include <sys/stat.h>

namespace vela {
namespace {

using namespace testing;
using AppRecordsTest = test::EngineTest;

// A waiting row is given as "loading" whatever its text, so a test can tell it from an answered
// one.
QStringList SavedTexts() {
    QStringList texts;
    for (const ChatTextData& row : UserChatSaveData::Ins().ChatTexts)
        texts << (row.IsShowLoading ? "loading" : row.Text);
    return texts;
}

TEST_F(AppRecordsTest, AnAnswerUpdatesItsOwnRowAndOneThatNeverCameSaysSoAfterARestart) {
    ChatTextData answer("...", StyleChat::Bot, "");
    ChatTextData cutOff(qtTrId("TXT_CHAT_GENERATING"), StyleChat::BotAssistant, "ABC");
    // Two rows wait for an answer; only the first will get one.
    answer.IsShowLoading = cutOff.IsShowLoading = true;
    const ChatTextData deleted("gone", StyleChat::User, "abc");
    for (const ChatTextData& row : {answer, deleted, cutOff})
        UserChatSaveData::Ins().AddChatText(row);

    // The id is matched by case: "abc" goes, and the row made with "ABC" stays.
    UserChatSaveData::Ins().DeleteText("abc");
    EXPECT_TRUE(UserChatSaveData::Ins().UpdateChatText(answer.ID, "Hello"));
    // An answer that comes late for a deleted row must not bring it back.
    EXPECT_FALSE(UserChatSaveData::Ins().UpdateChatText(deleted.ID, "Back"));
    LocalData::Ins().allowSave = false;
    Restart();
    EXPECT_THAT(SavedTexts(), ElementsAre("Hello", qtTrId("TXT_CHAT_NOT_ANSWERED")));

    Restart();
    RegisterAppRecords();
    LocalData::DeleteAll();
    EXPECT_THAT(SavedTexts(), IsEmpty());
}

/// The save store's rows, by entry.
qint64 StoredRows(const QString& folder, const QString& entry) {
    // A count gives one row even for an unknown entry, so value() holds a number, 0 at the least.
    // The connection is a separate one, so only what has been written to the file counts.
    return zemko::Database(folder + "/save.db")
        .First("SELECT count(*) FROM rows WHERE entry = ? AND copy = 0", {entry},
               [](const zemko::SqlRow& row) { return row.Integer(0); })
        .value();
}

/// An earlier version kept a user's chats apart at each sign-in to another account, as its
/// store wrote them: under "UserChatSaveData@<user id>".
class ChatsKeptApartTest : public AppRecordsTest {
protected:
    static QString KeptFor(const QString& user) {
        return LocalData::EncodeString("UserChatSaveData@" + user);
    }

    /// A message, and a prompt of the picture tab, of `text` at `second`.
    static ChatTextData Message(const QString& text, int second) {
        ChatTextData row(text, StyleChat::User, "");
        // Offsets from one fixed moment, so the seconds alone give the order expected after
        // merging.
        row.DateTime = QDateTime::fromSecsSinceEpoch(1'800'000'000 + second);
        return row;
    }
    static ChatImageData Prompt(const QString& text, int second) {
        ChatImageData row(text, {}, StyleChat::User, false);
        row.DateTime = QDateTime::fromSecsSinceEpoch(1'800'000'000 + second);
        return row;
    }

    static void KeepApart(const QString& user, std::initializer_list<ChatTextData> texts,
                          std::initializer_list<ChatImageData> images) {
        // A record of its own, saved under the user's entry, leaves the live chats untouched.
        UserChatSaveData copy;
        for (const ChatTextData& row : texts)
            copy.ChatTexts.Append(row);
        for (const ChatImageData& row : images)
            copy.ChatImages.Append(row);
        SaveStore::Ins().Save(KeptFor(user), copy);
    }

    static QStringList Prompts() {
        QStringList texts;
        for (const ChatImageData& row : UserChatSaveData::Ins().ChatImages)
            texts << row.Text;
        return texts;
    }

    // A new connection each time. A trigger made through it stays in the file and also binds the
    // app's own connection.
    zemko::Database File() { return zemko::Database(dataDir.filePath("save.db")); }
};

TEST_F(ChatsKeptApartTest, AreTakenIntoTheChatsOnceAndGoOnlyWhenTheyAreSaved) {
    // The live record already holds the last account's messages.
    UserChatSaveData::Ins().AddChatText(Message("account at 10", 10));
    UserChatSaveData::Ins().AddChatText(Message("account at 30", 30));
    Await(UserChatSaveData::Ins().AddChatImage({}, Prompt("account's kite", 15)));
    KeepApart("guest-1", {Message("guest at 5", 5), Message("guest at 20", 20)},
              {Prompt("guest's boat", 8)});
    KeepApart("guest-2", {Message("second guest at 25", 25), Message("second guest at 40", 40)},
              {});
    // The run ends after the save that takes them in, before they are deleted.
    File().Execute(QString("CREATE TRIGGER crash BEFORE DELETE ON rows WHEN old.entry <> '%1'"
                           " BEGIN SELECT RAISE(FAIL, 'killed'); END")
                       .arg(LocalData::EncodeString("UserChatSaveData"))
                       .toStdString());
    // The trigger lets deletes of the live entry pass and fails the others, so the merged chats
    // are saved while the kept entries remain.
    Restart();
    const QStringList all{"guest at 5",         "account at 10", "guest at 20",
                          "second guest at 25", "account at 30", "second guest at 40"};
    EXPECT_THAT(SavedTexts(), ElementsAreArray(all));
    EXPECT_THAT(Prompts(), ElementsAre("guest's boat", "account's kite"));
    EXPECT_GT(StoredRows(dataDir.path(), KeptFor("guest-1")), 0);

    File().Execute("DROP TRIGGER crash");
    LocalData::Ins().allowSave = false;
    // The kept entries are found a second time here, with their messages already in the live
    // record.
    Restart();
    EXPECT_THAT(SavedTexts(), ElementsAreArray(all)) << "nothing is taken in twice";
    EXPECT_THAT(Prompts(), ElementsAre("guest's boat", "account's kite"));
    for (const char* user : {"guest-1", "guest-2"})
        EXPECT_EQ(StoredRows(dataDir.path(), KeptFor(user)), 0) << user;
    Restart();
    EXPECT_THAT(SavedTexts(), ElementsAreArray(all));
}

TEST_F(ChatsKeptApartTest, StayWhileTheyCannotBeSavedAndGoWithALogout) {
    KeepApart("guest-1", {Message("guest at 5", 5)}, {Prompt("guest's boat", 8)});
    File().Execute(
        "CREATE TRIGGER full BEFORE INSERT ON rows BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    // No insert succeeds, so the message lives only in memory and its kept entry must not be
    // deleted.
    Restart();
    EXPECT_THAT(SavedTexts(), ElementsAre("guest at 5"));
    EXPECT_GT(StoredRows(dataDir.path(), KeptFor("guest-1")), 0);

    RegisterAppRecords();
    // The trigger stops inserts alone, so a logout can still delete, and the kept entry must go
    // with it.
    LocalData::DeleteAll();
    File().Execute("DROP TRIGGER full");
    Restart();
    EXPECT_THAT(SavedTexts(), IsEmpty());
    EXPECT_THAT(Prompts(), IsEmpty());
    EXPECT_EQ(StoredRows(dataDir.path(), KeptFor("guest-1")), 0);
}

TEST_F(AppRecordsTest, APictureStaysInItsFolderWhateverItsNameAndIsNeverReplaced) {
    const auto square = [](int side) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image;
    };
    // A name that already has a picture is offered one of side 9, a new name one of side 4. The
    // second "Chef Marco" is thus 9 wide, and finding 4 later proves that the first was kept.
    for (const char* name : {"../a\\b%\n", "Chef Marco", "Chef Marco"})
        Await(FileHandler::SaveImage(square(FileHandler::GetBytes(name) ? 9 : 4), name));

    // Hidden files are listed too, because the first name begins with a dot. The slash, backslash,
    // percent sign and newline are encoded, and the dots are not.
    EXPECT_THAT(QDir(FileHandler::pathTexture()).entryList(QDir::Files | QDir::Hidden),
                UnorderedElementsAre("..%2Fa%5Cb%25%0A.txt", "Chef Marco.txt"));
    EXPECT_EQ(QImage::fromData(FileHandler::GetBytes("Chef Marco").value()).width(), 4);
}

// A picture is read within a picture's bound, a large photo's, not a text's.
TEST_F(AppRecordsTest, APictureIsReadWithinThePicturesBound) {
    // No picture has been saved yet, so the folder must be there before a file is put in it.
    Files::OwnFolder(dataDir.path(), FileHandler::kFolder);
    for (const auto& [bytes, read] : {std::pair{Files::kMostTextBytes + 1, true},
                                      std::pair{Files::kMostPictureBytes + 1, false}}) {
        SCOPED_TRACE(bytes);
        QFile file(FileHandler::PathOf("Large"));
        // Resizing sets the length without writing the bytes; the content does not matter here.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(bytes));
        file.close();
        if (read)
            EXPECT_EQ(FileHandler::GetBytes("Large").value().size(), bytes);
        else
            EXPECT_THROW(FileHandler::GetBytes("Large"), Error);
    }
}

// What stands at a picture's name and is not a picture is written over where it is the user's own
// file; a FIFO there is neither waited on nor taken for a picture, and is left as it is.
TEST_F(AppRecordsTest, WhatIsNotAPictureIsReplacedOnlyWhereItIsTheUsersOwnFile) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    Files::OwnFolder(dataDir.path(), FileHandler::kFolder);
    Files::Write(FileHandler::PathOf("Damaged"), "not a picture");
    const QString fifo = FileHandler::PathOf("Piped");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    Await(FileHandler::SaveImage(image, "Damaged"));
    EXPECT_EQ(QImage::fromData(FileHandler::GetBytes("Damaged").value()).width(), 4);
    EXPECT_THROW(Await(FileHandler::SaveImage(image, "Piped")), Error);
    // Opening a FIFO for reading normally blocks until there is a writer, so a throw shows that
    // the read does not wait.
    EXPECT_THROW(FileHandler::GetBytes("Piped"), Error);
    struct stat found {};
    // lstat looks at the name itself, so a link put in the FIFO's place would be seen.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &found), 0);
    EXPECT_TRUE(S_ISFIFO(found.st_mode));
}

TEST_F(AppRecordsTest, TheLocalSettingsRefuseNoAvatarAndReadAnOldZeroIdAsOne) {
    IvraLocalData& local = IvraLocalData::Ins();
    local.SaveAvatarWithPath("/pictures/me.png");
    // Id 0 and an empty path are both refused and leave the earlier choice in force.
    local.SaveAvatarWithId(0);
    local.SaveAvatarWithPath("");
    EXPECT_TRUE(local.isUseLocalAvatar);
    EXPECT_EQ(local.pathLocalAvatar, "/pictures/me.png");

    int heard = 0;
    const Trackable listener;
    GameBroker::Subscribe(
        "OnChangeLanguge", Owner(&listener), [&heard](auto&) { ++heard; }, false);
    // Saving the same data again must still be announced.
    for (int time = 0; time < 2; ++time)
        local.SaveSpeechData(TextToSpeechData());
    EXPECT_EQ(heard, 2);

    // Set directly, since SaveAvatarWithId refuses 0; this puts an old value into the store.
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
    // A voice of another language is not found under this one.
    EXPECT_EQ(config.FindTTSModule("en-US", "vi-VN-Neural2-A"), nullptr);
    // One of each and in this order, however many voices the language has.
    for (const auto& [language, voices] : config.GetModulesLanguageSpeech())
        EXPECT_THAT(GameConfig::GetGendersSpeech(voices), ElementsAre("FEMALE", "MALE"));

    for (const AvatarConfig& avatar : config.avatarsConfigs)
        EXPECT_FALSE(avatar.avatarSprite.Url().isEmpty());
    for (const AILoverDataConfig& companion : config.AILoverDatas) {
        const auto picture =
            std::ranges::find(config.AvatarLoverDatas, companion.avatarId.toInt(), &BaseData::id);
        // Asserted, since the iterator is dereferenced below.
        ASSERT_NE(picture, config.AvatarLoverDatas.end());
        EXPECT_EQ(picture->isFamale, companion.gender == 1);
        EXPECT_FALSE(picture->avatar.Url().isEmpty());
    }
}

} // namespace
} // namespace vela
