#include "platform/base/error.h"
#include "platform/base/files.h"
#include "tests/support/deadline.h"
#include "tests/support/log_capture.h"
#include "tests/support/printers.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace zemko {
namespace {

// A link at a name that the app writes, replaces or moves to, whether it leads to a file of the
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
        EXPECT_EQ(Files::RenameWithoutReplacing(source, link), EEXIST);

        EXPECT_TRUE(Files::IsLink(link));
        EXPECT_EQ(Files::Read(users), QByteArray("the user's own\n"));
        EXPECT_FALSE(QFile::exists(nowhere));
        EXPECT_EQ(Files::Read(source), QByteArray("the app's\n"));
    }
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
    EXPECT_EQ(Files::ReadChosen(users + "/beach.txt", 64), QByteArray("the user's own\n"));
}

// What Files::Read reads is the user's own regular file of its bound at most, as the start's rule
// says (see WhyNotOwn): a link is not followed, and another user's file, a second name, a FIFO, a
// socket, a device, a folder and a larger file are refused without being read or waited on, are
// logged with their path, and are left as they are. ReadChosen, for what the user picks, follows
// a link and reads anyone's file, but is held to the rest.
TEST(FilesTest, ReadsOnlyTheUsersOwnFileWithinItsBound) {
    const test::Deadline deadline("a read waited on a FIFO, or read a file whole");
    QTemporaryDir folder;
    const QString users = folder.filePath("users.txt");
    Files::Write(users, "the user's own\n");
    const auto at = [&](const char* name) { return folder.filePath(name); };
    const auto encoded = [](const QString& path) { return QFile::encodeName(path); };
    const bool isRoot = ::geteuid() == 0;
    const struct {
        const char* name;
        std::function<bool(const QString&)> plant;
        const char* why;
        bool chosenReads;
    } rows[] = {
        {"a link to the user's file", [&](const QString& path) { return QFile::link(users, path); },
         "is a link", true},
        {"another user's file",
         [&](const QString& path) {
             return Files::Write(path, "theirs\n"),
                    ::chown(encoded(path).constData(), 65533, 65533) == 0;
         },
         "belongs to another user (uid 65533)", true},
        {"a second name of the user's file",
         [&](const QString& path) {
             Files::Write(at("elsewhere.txt"), "the user's own\n");
             return ::link(encoded(at("elsewhere.txt")).constData(), encoded(path).constData()) ==
                    0;
         },
         "has 2 names", true},
        {"a FIFO",
         [&](const QString& path) { return ::mkfifo(encoded(path).constData(), 0600) == 0; },
         "is a FIFO", false},
        {"a device",
         [&](const QString& path) {
             return ::mknod(encoded(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         "is a device", false},
        {"a folder", [](const QString& path) { return QDir().mkpath(path + "/inside"); },
         "is not a file", false},
        {"a file larger than the bound",
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.resize(qint64(4) << 30);
         },
         "holds 4294967296 bytes, more than the 64 that it may hold", false},
    };
    int planted = 0;
    for (const auto& [name, plant, why, chosenReads] : rows) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString("planted-%1").arg(++planted));
        if (!plant(path)) {
            EXPECT_FALSE(isRoot) << "Only another user's file and a device need root";
            std::printf("Skipped \"%s\": it needs root, and the tests do not run as root here\n",
                        name);
            continue;
        }
        struct stat before {};
        ASSERT_EQ(::lstat(encoded(path).constData(), &before), 0);
        test::LogCapture log;
        try {
            Files::Read(path, 64);
            ADD_FAILURE() << "Read";
        } catch (const Error& error) {
            EXPECT_THAT(error.Message().toStdString(), testing::HasSubstr(why));
        }
        EXPECT_THAT(log.Lines().join(QChar(10)).toStdString(),
                    testing::HasSubstr((path + ' ').toStdString() + why));
        if (chosenReads)
            EXPECT_NO_THROW(Files::ReadChosen(path, 64));
        else
            EXPECT_THROW(Files::ReadChosen(path, 64), Error);
        struct stat after {};
        ASSERT_EQ(::lstat(encoded(path).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
    }
    EXPECT_EQ(Files::Read(users, 64), QByteArray("the user's own\n"));
    EXPECT_EQ(Files::ReadChosen(users, 64), QByteArray("the user's own\n"));
    EXPECT_THROW(Files::Read(users, 4), Error);
    EXPECT_THROW(Files::Read(at("nothing"), 64), Error);
}

/// What a test puts at the path between the look and the open, through the seam of Files.
std::function<void(const QString&)> swapping;

// What is put at the name between the look at the user's own file and its open is not read, and
// each guard refuses what it is there for, for its reason: O_NOFOLLOW a link, which would lead to
// a file of the user's that passes every other check; the check that what was opened is what was
// looked at, another file of the user's, which passes the rule too, and a FIFO or a device, which
// O_NONBLOCK opens without waiting, and which are then refused. Each is made beforehand and
// renamed into place, so that it is never the looked-at file's own inode, freed and taken again.
// ReadChosen, which follows a link, refuses each of them as something other than what it looked
// at.
TEST(FilesTest, ReadsNothingPutInPlaceOfTheFileBetweenTheLookAndTheOpen) {
    const test::Deadline deadline("a read waited on a FIFO put in place of a file");
    QTemporaryDir folder;
    const QString users = folder.filePath("users.txt");
    Files::Write(users, "the user's other file\n");
    const auto encoded = [](const QString& path) { return QFile::encodeName(path); };
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* why;
    } rows[] = {
        {"a link to another file of the user's",
         [&](const QString& spare) { return QFile::link(users, spare); }, "is a link"},
        {"another file of the user's",
         [&](const QString& spare) { return Files::Write(spare, "the user's other file\n"), true; },
         "was replaced while it was opened"},
        {"a second name of another file of the user's",
         [&](const QString& spare) {
             return ::link(encoded(users).constData(), encoded(spare).constData()) == 0;
         },
         "was replaced while it was opened"},
        {"a FIFO",
         [&](const QString& spare) { return ::mkfifo(encoded(spare).constData(), 0600) == 0; },
         "was replaced while it was opened"},
        {"a device",
         [&](const QString& spare) {
             return ::mknod(encoded(spare).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         "was replaced while it was opened"},
    };
    const Files::BetweenLookAndOpen before =
        Files::SetBetweenLookAndOpen([](const QString& path) { swapping(path); });
    const QString path = folder.filePath("looked-at");
    const QString spare = folder.filePath("spare");
    for (const auto& [name, make, why] : rows) {
        SCOPED_TRACE(name);
        for (const bool chosen : {false, true}) {
            QFile::remove(path);
            QFile::remove(spare);
            Files::Write(path, "the app's own\n");
            if (!make(spare)) {
                EXPECT_NE(::geteuid(), 0u) << "Only a device needs root";
                std::printf("Skipped \"%s\": it needs root, and the tests do not run as root\n",
                            name);
                break;
            }
            bool swapped = false;
            swapping = [&](const QString& at) {
                swapped = ::rename(encoded(spare).constData(), encoded(at).constData()) == 0;
            };
            test::LogCapture log;
            try {
                const QByteArray read =
                    chosen ? Files::ReadChosen(path, 64) : Files::Read(path, 64);
                ADD_FAILURE() << "Read " << (chosen ? "as chosen: " : "") << read.toStdString();
            } catch (const Error& error) {
                const std::string told = (path + ' ').toStdString() +
                                         (chosen ? "was replaced while it was opened" : why);
                EXPECT_THAT(error.Message().toStdString(), testing::HasSubstr(told));
                EXPECT_THAT(log.Lines().join(QChar(10)).toStdString(), testing::HasSubstr(told));
            }
            EXPECT_TRUE(swapped);
            swapping = {};
        }
    }

    // A file system that gives a freed inode to the next file made, as this one may, lets a file
    // made at once in place of the removed one pass for it: the rule holds on what was opened too,
    // and here refuses its second name.
    QFile::remove(path);
    Files::Write(path, "the app's own\n");
    bool reused = false;
    swapping = [&](const QString& at) {
        struct stat looked {};
        ::lstat(encoded(at).constData(), &looked);
        QFile::remove(at);
        QFile made(at);
        made.open(QIODevice::WriteOnly);
        made.write("another file\n");
        made.close();
        struct stat found {};
        reused = ::lstat(encoded(at).constData(), &found) == 0 && found.st_ino == looked.st_ino &&
                 ::link(encoded(at).constData(), encoded(spare).constData()) == 0;
    };
    QFile::remove(spare);
    try {
        Files::Read(path, 64);
        EXPECT_FALSE(reused) << "Read a file made in place of the one looked at";
    } catch (const Error& error) {
        if (reused)
            EXPECT_THAT(error.Message().toStdString(), testing::HasSubstr("has 2 names"));
    }
    if (!reused)
        std::printf("Skipped the reused inode: this file system did not give it again\n");
    swapping = {};
    Files::SetBetweenLookAndOpen(before);
}

} // namespace
} // namespace zemko

// Whether a picture lies in the data folder decides which rule reads it, so a folder whose name
// only begins like the data folder's, or a path that climbs out of it, is not within it.
TEST(FilesTest, TellsWhatIsWithinAFolderByItsName) {
    struct Case {
        const char* path;
        const char* folder;
        bool within;
    };
    for (const Case& row : std::initializer_list<Case>{
             {"/data/vela/Category/a.png", "/data/vela", true},
             {"/data/vela/Category/a.png", "/data/vela/", true},
             {"/data/vela", "/data/vela", false},
             {"/data/vela-old/a.png", "/data/vela", false},
             {"/data/vela/../elsewhere/a.png", "/data/vela", false},
             {"/home/ada/Pictures/a.png", "/data/vela", false},
             {"/home/ada/Pictures/a.png", "", false},
         }) {
        SCOPED_TRACE(std::string(row.path) + " in " + row.folder);
        EXPECT_EQ(zemko::Files::IsWithin(row.path, row.folder), row.within);
    }
}
