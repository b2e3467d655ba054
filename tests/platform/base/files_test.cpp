#include "platform/base/error.h"
#include "platform/base/files.h"
#include "tests/support/printers.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zemko {
namespace {

// A link at a name that the app writes, replaces or copies to, whether it leads to a file of the
// user's or nowhere, stays a link, and nothing appears or changes where it leads.
TEST(FilesTest, NeitherWritesThroughNorReplacesALink) {
    QTemporaryDir folder;
    const QString users = folder.filePath("users.txt");
    const QString nowhere = folder.filePath("nowhere");
    const QString source = folder.filePath("source.txt");
    Files::Write(users, "the user's own\n");
    Files::Write(source, "the app's\n");
    const struct {
        const char* name;
        QString target;
    } links[] = {{"to a file of the user's", users}, {"leading nowhere", nowhere}};
    for (const auto& [name, target] : links) {
        SCOPED_TRACE(name);
        const QString link = folder.filePath("link");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
        EXPECT_TRUE(Files::IsLink(link));
        EXPECT_TRUE(Files::Exists(link));

        EXPECT_THROW(Files::Write(link, "written through\n"), Error);
        EXPECT_FALSE(Files::CopyToNew(source, link));
        EXPECT_EQ(Files::RenameWithoutReplacing(source, link), EEXIST);

        EXPECT_TRUE(Files::IsLink(link));
        EXPECT_EQ(Files::Read(users), QByteArray("the user's own\n"));
        EXPECT_FALSE(QFile::exists(nowhere));
        EXPECT_EQ(Files::Read(source), QByteArray("the app's\n"));
    }
    EXPECT_TRUE(Files::CopyToNew(source, folder.filePath("copy")));
    EXPECT_EQ(Files::Read(folder.filePath("copy")), QByteArray("the app's\n"));
    EXPECT_EQ(Files::RenameWithoutReplacing(source, folder.filePath("moved")), 0);
    EXPECT_FALSE(Files::Exists(source));
}

// A link put at one of the app's folders, or at a folder on the way to it, while the app runs:
// nothing is written through it and nothing where it leads is emptied. A FIFO is read without
// waiting for a writer, and the app's own folder is made, written in and emptied.
TEST(FilesTest, NeitherWritesInNorEmptiesAFolderThroughALink) {
    QTemporaryDir folder;
    const QString data = folder.filePath("data");
    const QString users = folder.filePath("photos");
    Files::Write(users + "/beach.txt", "the user's own\n");
    Files::Write(users + "/inside/more.txt", "the user's own\n");
    const struct {
        const char* name;
        const char* link;
        const char* folder;
    } rows[] = {{"a link at the folder", "HistoryCache", "HistoryCache"},
                {"a link on the way to it", "Game", "Game/Sprites/Avata"}};
    for (const auto& [name, link, inData] : rows) {
        SCOPED_TRACE(name);
        QDir(data).removeRecursively();
        QDir().mkpath(data);
        ASSERT_TRUE(QFile::link(users, data + '/' + link));
        EXPECT_THROW(Files::OwnFolder(data, inData), Error);
        EXPECT_FALSE(Files::RemoveOwnFolder(data, inData));
        EXPECT_TRUE(Files::IsLink(data + '/' + link));
        EXPECT_EQ(QDir(users).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"beach.txt", "inside"}));
        EXPECT_EQ(Files::Read(users + "/inside/more.txt"), QByteArray("the user's own\n"));
    }

    QDir(data).removeRecursively();
    QDir().mkpath(data);
    const QString own = Files::OwnFolder(data, "Game/Sprites/Avata");
    EXPECT_EQ(own, data + "/Game/Sprites/Avata");
    Files::Write(own + "/picture.png", "the app's\n");
    EXPECT_TRUE(Files::RemoveOwnFolder(data, "Game"));
    EXPECT_FALSE(Files::Exists(data + "/Game"));

    const QString fifo = folder.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_THROW(Files::Read(fifo), Error);
    EXPECT_THAT(Files::WhyNotOwn(fifo).toStdString(), testing::HasSubstr("fifo is a FIFO"));
    EXPECT_THROW(Files::OpenOwn(fifo, O_WRONLY | O_APPEND), Error);
    ASSERT_EQ(::link(QFile::encodeName(users + "/beach.txt").constData(),
                     QFile::encodeName(folder.filePath("second")).constData()),
              0);
    EXPECT_THAT(Files::WhyNotOwn(folder.filePath("second")).toStdString(),
                testing::HasSubstr("has 2 names"));
    EXPECT_THROW(Files::Write(folder.filePath("second"), "written through\n"), Error);
    EXPECT_EQ(Files::Read(users + "/beach.txt"), QByteArray("the user's own\n"));
}

} // namespace
} // namespace zemko
