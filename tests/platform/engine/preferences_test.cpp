#include "platform/base/data_names.h"
#include "platform/base/files.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/deadline.h"
#include "tests/support/engine_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace zemko {
namespace {

using PreferencesTest = test::EngineTest;

// A file that cannot be read whole must not be written over by the next setting: its bytes are kept
// beside it, the keys that could be read stay, and the app goes on.
TEST_F(PreferencesTest, AFileThatCannotBeReadWholeIsKeptAsideAndNotWrittenOver) {
    const struct {
        const char* name;
        QByteArray bytes;
        QFile::Permissions permissions;
        bool damaged;
    } cases[] = {
        {"whole", "[General]\nkept=1\n", QFile::ReadOwner | QFile::WriteOwner, false},
        {"empty", "", QFile::ReadOwner | QFile::WriteOwner, false},
        {"garbage", "[General]\nkept=1\n[no end\n\"=\\\n==\n", QFile::ReadOwner | QFile::WriteOwner,
         true},
        {"binary", "[General]\nkept=1\n\xff\xfe\x01\x80=\x9c\n",
         QFile::ReadOwner | QFile::WriteOwner, true},
        {"unreadable", "[General]\nkept=1\n", {}, false},
    };
    const QString path = dataDir.filePath("preferences.ini");
    for (const auto& [name, bytes, permissions, damaged] : cases) {
        SCOPED_TRACE(name);
        StopRuntime();
        for (const QString& left : QDir(dataDir.path()).entryList({"preferences.ini*"}))
            QFile::remove(dataDir.filePath(left));
        Files::Write(path, bytes);
        QFile::setPermissions(path, permissions);
        // Root reads a file of any permissions.
        const bool readable = QFile(path).open(QIODevice::ReadOnly);
        const bool aside = damaged || !readable;
        StartRuntime();

        Preferences& preferences = Preferences::Ins();
        if (bytes.contains("kept=1") && readable)
            EXPECT_EQ(preferences.GetInt("kept"), 1);
        preferences.SetInt("added", 2);
        EXPECT_EQ(QFile::exists(path + ".damaged"), aside);
        if (aside) {
            QFile::setPermissions(path + ".damaged", QFile::ReadOwner);
            EXPECT_EQ(Files::Read(path + ".damaged"), bytes) << "Kept byte for byte";
        }
        Restart();
        EXPECT_EQ(Preferences::Ins().GetInt("added"), 2) << "Writes go on";
        if (bytes.contains("kept=1") && readable)
            EXPECT_EQ(Preferences::Ins().GetInt("kept"), 1);
    }
}

// A folder of the user's own at the file's name when the app starts is moved aside with what is
// in it, as a file that cannot be read is, and the settings are kept from then on. One put there
// while the app runs, which no write can replace, is left as it is, and the settings that are not
// kept are told.
TEST_F(PreferencesTest, AFolderAtItsNameIsMovedAsideAtTheStartAndToldWhileItRuns) {
    const QString path = dataDir.filePath(Preferences::kFile);
    StopRuntime();
    Files::Write(path + "/inside.txt", "the user's own\n");
    StartRuntime();
    std::vector<QString> refused;
    const auto listen = [&] {
        Preferences::Ins().writeRefused.Add(Owner(),
                                            [&](const QString& why) { refused.push_back(why); });
    };
    listen();
    Preferences::Ins().SetInt("added", 2);
    EXPECT_EQ(Files::Read(path + ".damaged/inside.txt"), "the user's own\n");
    Restart();
    EXPECT_EQ(Preferences::Ins().GetInt("added"), 2);
    EXPECT_THAT(refused, testing::IsEmpty());

    listen();
    ASSERT_TRUE(QFile::remove(path) && QDir().mkpath(path + "/inside"));
    Preferences::Ins().SetInt("added", 3);
    EXPECT_THAT(refused, testing::ElementsAre(path + " is a folder, not a file"));
    EXPECT_TRUE(QFileInfo(path + "/inside").isDir()) << "Left as it is";
}

// A link at the file's name, or at the name its damaged copy would take, leads out of the data
// folder: neither is written through, and each link stays as it is.
TEST_F(PreferencesTest, NothingIsWrittenThroughALinkAtItsNames) {
    const QString path = dataDir.filePath("preferences.ini");
    QTemporaryDir elsewhere;
    const QString users = elsewhere.filePath("users.ini");
    const QString nowhere = elsewhere.filePath("nowhere");
    const QByteArray theirs = "[General]\nmine=1\n";

    StopRuntime();
    Files::Write(users, theirs);
    ASSERT_TRUE(QFile::link(users, path));
    StartRuntime();
    Preferences::Ins().SetInt("added", 2);
    Preferences::Ins().DeleteKey("mine");
    StopRuntime();
    EXPECT_EQ(Files::Read(users), theirs);
    EXPECT_TRUE(Files::IsLink(path));

    // A damaged file, with a dangling link at its first set-aside name.
    ASSERT_TRUE(QFile::remove(path));
    Files::Write(path, "[General]\nkept=1\n\xff\n");
    ASSERT_TRUE(QFile::link(nowhere, path + ".damaged"));
    StartRuntime();
    Preferences::Ins().SetInt("added", 2);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_TRUE(Files::IsLink(path + ".damaged"));
    EXPECT_EQ(Files::Read(path + ".damaged-2"), QByteArray("[General]\nkept=1\n\xff\n"));
    EXPECT_EQ(Preferences::Ins().GetInt("added"), 2);
}

// QSettings takes a lock beside the file at every write, and waited for good on anything there that
// it could not remove, or opened what a link there led to. While the app runs, whatever is put at
// each of the lock's names is left as it is, the setting is not written and the refusal is told,
// and nothing waits; a lock of the user's own, which a run that ended mid-write leaves, goes.
TEST_F(PreferencesTest, NothingAtTheLocksNamesHoldsAWriteOrIsFollowed) {
    const test::Deadline deadline("a write waited on what stands at the preferences' lock");
    QTemporaryDir elsewhere;
    const QString fifo = elsewhere.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString path = dataDir.filePath(Preferences::kFile);
    const auto folder = [](const QString& at) { return QDir().mkpath(at + "/inside"); };
    const auto fifoThere = [](const QString& at) {
        return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0;
    };
    const auto linkTo = [](QString target) {
        return [target](const QString& at) { return QFile::link(target, at); };
    };
    const struct {
        const char* name;
        std::function<bool(const QString&)> plant;
        bool written;
    } cases[] = {
        {"a folder", folder, false},
        {"a FIFO", fifoThere, false},
        {"a link to a FIFO", linkTo(fifo), false},
        {"a link to /dev/zero", linkTo("/dev/zero"), false},
        {"a dangling link", linkTo(elsewhere.filePath("nowhere")), false},
        {"a stale lock of the user's own",
         [](const QString& at) {
             Files::Write(at, "4194304\nvela\nhost\n");
             return true;
         },
         true},
    };
    const DataNames names = StoreNames::Settings(path);
    ASSERT_EQ(names.size(), 3);
    for (auto lock = names.begin() + 1; lock != names.end(); ++lock)
        for (const auto& [name, plant, written] : cases) {
            SCOPED_TRACE(lock->name.toStdString() + ": " + name);
            Preferences& preferences = Preferences::Ins();
            preferences.SetInt("kept", 1);
            ASSERT_TRUE(plant(lock->name));
            std::vector<QString> refused;
            preferences.writeRefused.Add(Owner(),
                                         [&](const QString& why) { refused.push_back(why); });
            preferences.SetInt("kept", 2);
            Restart();
            EXPECT_EQ(Preferences::Ins().GetInt("kept"), written ? 2 : 1);
            EXPECT_EQ(refused.size(), written ? 0 : 1);
            EXPECT_EQ(Files::Exists(lock->name), !written) << "what is not the app's is left";
            QDir(lock->name).removeRecursively();
            QFile::remove(lock->name);
        }
}

} // namespace
} // namespace zemko
