#include "platform/base/database.h"

#include "platform/base/data_names.h"
#include "platform/base/files.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace zemko {

int SqlValue::BindTo(sqlite3_stmt* statement, int position) const {
    if (const auto* number = std::get_if<qint64>(&value))
        return sqlite3_bind_int64(statement, position, *number);
    if (const auto* number = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, position, *number);
    if (const auto* blob = std::get_if<QByteArray>(&value))
        return sqlite3_bind_blob64(statement, position, blob->constData(), blob->size(),
                                   SQLITE_TRANSIENT);
    if (const auto* text = std::get_if<QString>(&value)) {
        const QByteArray utf8 = text->toUtf8();
        return sqlite3_bind_text64(statement, position, utf8.constData(), utf8.size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, position);
}

bool SqlRow::IsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

qint64 SqlRow::Integer(int column) const {
    return sqlite3_column_int64(statement, column);
}

double SqlRow::Real(int column) const {
    return sqlite3_column_double(statement, column);
}

QString SqlRow::Text(int column) const {
    return QString::fromUtf8(Blob(column));
}

QByteArray SqlRow::Blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return {bytes, sqlite3_column_bytes(statement, column)};
}

DatabaseError::Cause DatabaseError::Why() const {
    switch (code) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Cause::Damaged;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Cause::ReadOnly;
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        return Cause::CannotOpen;
    case SQLITE_FULL:
        return Cause::Full;
    default:
        return Cause::Other;
    }
}

Database::Database(const QString& path, const std::function<void(Database&)>& beforeWriting)
    : path(path), connection(nullptr, sqlite3_close) {
    // SQLite opens what a link leads to, writes through a second name, waits on a FIFO, and plays
    // a journal that it finds beside the file back into it: each of its names must be the user's
    // own, and the one at fault is told.
    for (const DataName& name : StoreNames::Database(path))
        if (const QString why = StoreNames::WhyNotUsable(name.name, name.kind); !why.isEmpty())
            throw DatabaseError(why + ", and only files of the user's own are opened",
                                SQLITE_CANTOPEN);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(QFile::encodeName(path).constData(), &opened);
    connection.reset(opened);
    Check(result);
    if (beforeWriting)
        beforeWriting(*this);
    // A database of the caller's, then: its log and shared memory, made next, take its mode, so
    // one that an earlier version left open to others is closed first. What is not a database
    // fails the read, and stays as it is.
    Execute("SELECT count(*) FROM sqlite_schema");
    if (QFileInfo(path).isFile())
        Files::KeepPrivate(path);
    // A commit then survives the process being killed without waiting for the disk.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute("PRAGMA foreign_keys = ON");
}

int Database::Execute(std::string_view sql, Arguments arguments) {
    ForEach(sql, arguments, [](const SqlRow&) {});
    return sqlite3_changes(connection.get());
}

void Database::ForEach(std::string_view sql, Arguments arguments,
                       const std::function<void(const SqlRow&)>& visit) {
    // The statement leaves the cache while it runs, so that `visit` may run the same query.
    std::string key(sql);
    Statement statement = TakeStatement(key);
    int position = 0;
    for (const SqlValue& argument : arguments)
        Check(argument.BindTo(statement.get(), ++position));

    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW)
        visit(SqlRow(statement.get()));
    Check(result);

    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    idleStatements.try_emplace(std::move(key), std::move(statement));
}

void Database::Transaction(const std::function<void()>& work) {
    Execute("SAVEPOINT work");
    try {
        work();
        Execute("RELEASE work");
    } catch (...) {
        // Not checked: after some failures, such as a full disk, SQLite has rolled back already.
        sqlite3_exec(connection.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::RequireOwnTables(const std::map<QString, QString>& own, const QString& whose) {
    ForEach("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", {},
            [&](const SqlRow& table) {
                QStringList columns;
                ForEach("SELECT name FROM pragma_table_info(?)", {table.Text(0)},
                        [&](const SqlRow& column) { columns.append(column.Text(0)); });
                const auto found = own.find(table.Text(0));
                if (found == own.end() || columns.join(' ') != found->second)
                    throw DatabaseError(QString("%1 holds a table that is not %2: %3 (%4)")
                                            .arg(path, whose, table.Text(0), columns.join(", ")),
                                        SQLITE_NOTADB);
            });
}

Database::Statement Database::TakeStatement(const std::string& sql) {
    if (auto idle = idleStatements.extract(sql))
        return std::move(idle.mapped());
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr));
    return {prepared, sqlite3_finalize};
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw DatabaseError(path + ": " + QString::fromUtf8(sqlite3_errmsg(connection.get())),
                            result & 0xff);
}

} // namespace zemko
