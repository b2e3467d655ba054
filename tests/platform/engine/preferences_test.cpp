#include "platform/base/files.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/engine_test.h"

#include <QDir>
#include <QFile>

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

} // namespace
} // namespace zemko
