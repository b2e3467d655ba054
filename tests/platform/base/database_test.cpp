#include "platform/base/database.h"
#include "platform/base/files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace zemko {
namespace {

/// A database in a rollback journal's mode, as a crash leaves it in the middle of a change: the
/// file holds part of the change, and its journal, beside it, the pages from before.
bool LeaveAHotJournal(const QString& from, const QString& to) {
    sqlite3* database = nullptr;
    const auto run = [&](const char* sql) {
        return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    bool made = sqlite3_open(QFile::encodeName(from).constData(), &database) == SQLITE_OK &&
                run("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1;"
                    "CREATE TABLE rows (value BLOB);"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                    "INSERT INTO rows SELECT zeroblob(2000) FROM n;");
    const QByteArray before = made ? Files::Read(from) : QByteArray();
    // A change too large for the cache is written to the file before it is committed.
    made = made && run("BEGIN; UPDATE rows SET value = randomblob(2000);") &&
           Files::Read(from) != before && QFile::copy(from, to) &&
           QFile::copy(from + "-journal", to + "-journal");
    sqlite3_close(database);
    return made;
}

// The user's own journal after a crash is theirs: SQLite plays it back into the file when it
// opens it, and the change that it was in the middle of is undone.
TEST(DatabaseTest, TheUsersOwnHotJournalIsPlayedBack) {
    QTemporaryDir folder;
    const QString crashed = folder.filePath("crashed.db");
    ASSERT_TRUE(LeaveAHotJournal(folder.filePath("live.db"), crashed));
    Database database(crashed);
    EXPECT_EQ(database.First("SELECT count(*) FROM rows WHERE value = zeroblob(2000)", {},
                             [](const SqlRow& row) { return row.Integer(0); }),
              50);
    EXPECT_FALSE(Files::Exists(crashed + "-journal"));
}

// Another user's journal, a link, a second name or a FIFO at any of the names that SQLite makes
// beside the file is neither opened nor played back: the database is not opened, and the error
// names the one at fault.
TEST(DatabaseTest, WhatIsNotTheUsersOwnAtItsNamesIsNamedAndLeftAsItIs) {
    QTemporaryDir folder;
    const QString path = folder.filePath("save.db");
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        const QString name = path + suffix;
        ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        try {
            Database opened(path);
            ADD_FAILURE() << "Opened";
        } catch (const DatabaseError& error) {
            EXPECT_THAT(error.Message().toStdString(),
                        testing::StartsWith((name + " is a FIFO").toStdString()));
            EXPECT_EQ(error.Why(), DatabaseError::Cause::CannotOpen);
        }
        ASSERT_TRUE(QFile::remove(name));
    }
}

} // namespace
} // namespace zemko
