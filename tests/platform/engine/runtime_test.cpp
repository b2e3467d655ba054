#include "platform/base/files.h"
#include "tests/support/engine_test.h"

#include <QDir>

#include <sys/stat.h>

namespace zemko {
namespace {

using RuntimeTest = test::EngineTest;

mode_t UmaskNow() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A run creates what it makes for its user alone, knows the modes that the user's own umask
// gives, and hands that umask back when it ends, so that the next run knows them too. The tests
// run under the usual umask 022.
TEST_F(RuntimeTest, CreatesPrivatelyAndGivesTheUsersUmaskBack) {
    constexpr QFile::Permissions kUsualFile =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    constexpr QFile::Permissions kUsualFolder =
        kUsualFile | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(UmaskNow(), mode_t(077));
        EXPECT_EQ(Runtime::Current().Creation().UsualFileMode(), kUsualFile);
        EXPECT_EQ(Runtime::Current().Creation().UsualFolderMode(), kUsualFolder);
        StopRuntime();
        EXPECT_EQ(UmaskNow(), mode_t(022));
        StartRuntime();
    }
}

// A file of the app's name that is a link to the user's own: closing it would close theirs.
TEST_F(RuntimeTest, KeepsWhatALinkLeadsToAsItIs) {
    const QString mine = dataDir.filePath("mine.ini");
    const QString link = dataDir.filePath("preferences.ini");
    const auto modeOf = [](const QString& path) {
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        return status.st_mode & 0777;
    };
    Files::Write(mine, "[General]\n");
    ASSERT_EQ(::chmod(QFile::encodeName(mine).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(mine, link));
    EXPECT_TRUE(Files::KeepPrivate(link));
    EXPECT_EQ(modeOf(mine), 0644u);
    EXPECT_TRUE(Files::KeepPrivate(mine));
    EXPECT_EQ(modeOf(mine), 0600u);
}

// A data folder given as a link is the folder it leads to, which is closed as one given directly;
// the link itself stays a link.
TEST_F(RuntimeTest, ClosesTheFolderThatALinkedDataFolderLeadsTo) {
    StopRuntime();
    const QString folder = dataDir.filePath("kept");
    const QString link = dataDir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_TRUE(QFile::link(folder, link));
    options.dataDir = link;
    StartRuntime();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(Files::IsLink(link));
}

} // namespace
} // namespace zemko
