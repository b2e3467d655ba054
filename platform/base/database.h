#pragma once

#include "platform/base/error.h"

#include <QByteArray>

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace zemko {

class DatabaseError : public Error {
public:
    explicit DatabaseError(const QString& message, int code = 0) : Error(message), code(code) {}

    enum class Cause {
        Other,
        /// The file is not a database, or parts of it cannot be read.
        Damaged,
        /// It can be read but not written: read-only, immutable, or on a read-only mount.
        ReadOnly,
        /// It cannot be opened at all, for want of permission or of the file itself.
        CannotOpen,
        /// The disk has no room for what was written.
        Full,
    };
    Cause Why() const;

    /// SQLite's result code, 0 when the failure did not come from SQLite.
    int code;
};

/// A value for a "?" in a statement.
class SqlValue {
public:
    SqlValue(std::nullptr_t) {}
    SqlValue(std::integral auto number) : value(static_cast<qint64>(number)) {}
    SqlValue(double number) : value(number) {}
    SqlValue(const char* text) : value(QString::fromUtf8(text)) {}
    SqlValue(QString text) : value(std::move(text)) {}
    SqlValue(QByteArray blob) : value(std::move(blob)) {}

    int BindTo(sqlite3_stmt* statement, int position) const;

private:
    std::variant<std::monostate, qint64, double, QString, QByteArray> value;
};

/// The current row of a query; valid only inside the callback that receives it.
class SqlRow {
public:
    explicit SqlRow(sqlite3_stmt* statement) : statement(statement) {}

    bool IsNull(int column) const;
    qint64 Integer(int column) const;
    double Real(int column) const;
    QString Text(int column) const;
    QByteArray Blob(int column) const;

private:
    sqlite3_stmt* statement;
};

/// One SQLite connection in WAL mode, for one thread at a time. Failures throw DatabaseError.
/// Statements are prepared once and kept, so values always go in as arguments.
class Database {
public:
    using Arguments = std::initializer_list<SqlValue>;

    /// `beforeWriting` sees the file before anything is written to it, even the journal mode, and
    /// may throw to leave it as it is: for a file that may be another program's.
    explicit Database(const QString& path,
                      const std::function<void(Database&)>& beforeWriting = {});

    /// Runs one statement and returns how many rows it changed.
    int Execute(std::string_view sql, Arguments arguments = {});

    void ForEach(std::string_view sql, Arguments arguments,
                 const std::function<void(const SqlRow&)>& visit);

    /// What `read` makes of the first row, or none when there is no row.
    template <class Read>
    auto First(std::string_view sql, Arguments arguments, Read read) {
        std::optional<std::invoke_result_t<Read, const SqlRow&>> result;
        ForEach(sql, arguments, [&](const SqlRow& row) {
            if (!result)
                result = read(row);
        });
        return result;
    }

    /// Runs `work` wholly or, when it throws, not at all. Transactions nest.
    void Transaction(const std::function<void()>& work);

    /// Throws a DatabaseError that counts the file as damaged when it holds a table that `own`
    /// does not name, with its columns in order and apart by spaces. For `beforeWriting`: a file of
    /// another program, or of a version that laid its tables out otherwise, is not written into.
    void RequireOwnTables(const std::map<QString, QString>& own, const QString& whose);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement TakeStatement(const std::string& sql);
    void Check(int result) const;

    QString path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unordered_map<std::string, Statement> idleStatements;
};

} // namespace zemko
