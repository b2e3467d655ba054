#include "platform/base/files.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/engine_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

} // namespace
} // namespace zemko
