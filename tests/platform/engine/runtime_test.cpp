#include "platform/base/files.h"
#include "platform/engine/background.h"
#include "tests/support/engine_test.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A worker that waits on the disk for good, here in the open of a FIFO that no one writes to, does
// not keep the run from ending; one that saves is waited for, and what it wrote is kept.
TEST_F(RuntimeTest, QuittingWaitsForWhatSavesButNotForAWorkerThatWaitsOnTheDisk) {
    const QByteArray fifo = QFile::encodeName(dataDir.filePath("held"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QString saved = dataDir.filePath("saved");
    {
        const Task<QByteArray> held = RunInBackground([path = QFile::decodeName(fifo)] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        });
        const Task<> saving = RunInBackground([saved] {
            QThread::msleep(100);
            Files::Write(saved, "kept");
        });
    }
    StopRuntime();
    EXPECT_EQ(Files::Read(saved), "kept");

    // What the worker then hands over is dropped where it is.
    const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    EXPECT_GE(writer, 0) << "The worker still waits in the open";
    ::close(writer);
    StartRuntime();
}

} // namespace
} // namespace zemko
