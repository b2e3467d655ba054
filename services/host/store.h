#pragma once

#include "platform/base/database.h"

#include <mutex>

namespace zemko::services {

/// The database that all services share, for any thread. Each service makes its own tables.
class Store {
public:
    /// `beforeWriting` sees the file first, as for a Database.
    explicit Store(const QString& path, const std::function<void(Database&)>& beforeWriting = {})
        : database(path, beforeWriting) {}

    /// Runs `work(Database&)` alone and in one transaction, and returns its result. When it throws,
    /// nothing it wrote is kept. Calls nest. Keep slow work outside.
    template <class Work>
    auto Transact(Work work) {
        using Result = std::invoke_result_t<Work, Database&>;
        const std::scoped_lock lock(mutex);
        if constexpr (std::is_void_v<Result>) {
            database.Transaction([&] { work(database); });
        } else {
            std::optional<Result> result;
            database.Transaction([&] { result.emplace(work(database)); });
            return Result(std::move(*result));
        }
    }

    /// One statement; returns how many rows it changed.
    int Execute(std::string_view sql, Database::Arguments arguments = {}) {
        const std::scoped_lock lock(mutex);
        return database.Execute(sql, arguments);
    }

    /// The first column of the first row, or none when there is no row.
    std::optional<QString> Text(std::string_view sql, Database::Arguments arguments = {}) {
        const std::scoped_lock lock(mutex);
        return database.First(sql, arguments, [](const SqlRow& row) { return row.Text(0); });
    }

private:
    std::recursive_mutex mutex;
    Database database;
};

} // namespace zemko::services
