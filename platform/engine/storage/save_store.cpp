#include "platform/engine/storage/save_store.h"

#include "platform/engine/engine_settings.h"

#include <malloc.h>

namespace zemko {
namespace {

// Paid once per start, about 15 ms, on a worker while the window opens.
constexpr int kKeyIterations = 30'000;

QByteArray FirstBlob(const SqlRow& row) {
    return row.Blob(0);
}

/// Creates what is missing of the file, and starts deriving the key for it.
std::future<QByteArray> Prepare(Database& database) {
    // A row written anew leaves none of its old bytes in the file, such as a token that an earlier
    // version sealed under the save password alone.
    database.Execute("PRAGMA secure_delete = FAST");
    database.Transaction([&] {
        database.Execute(
            "CREATE TABLE IF NOT EXISTS salt (id INTEGER PRIMARY KEY, bytes BLOB NOT NULL)");
        database.Execute("INSERT OR IGNORE INTO salt VALUES (1, ?)", {Crypto::SecureRandom(16)});
        // An entry's own fields are the row with an empty list name. Copy 0 is the live entry, and
        // higher ones were set aside.
        database.Execute("CREATE TABLE IF NOT EXISTS rows ("
                         " entry TEXT NOT NULL, copy INTEGER NOT NULL, list TEXT NOT NULL,"
                         " key INTEGER NOT NULL, sealed BLOB NOT NULL,"
                         " PRIMARY KEY (entry, copy, list, key))");
    });
    // On a worker, so that the window opens meanwhile; the first load or save waits for it.
    return std::async(
        std::launch::async, Crypto::DeriveKey, EngineSettings::Ins().savePassword.toUtf8(),
        database.First("SELECT bytes FROM salt", {}, FirstBlob).value(), kKeyIterations);
}

/// What every row of a list is tied to, before its key.
QByteArray ListPlace(const QString& entry, const QString& list) {
    return entry.toUtf8() + '\n' + list.toUtf8() + '\n';
}

QByteArray PlaceOf(const QString& entry, const QString& list = {}, qint64 key = 0) {
    return ListPlace(entry, list) + QByteArray::number(key);
}

constexpr auto kSelectFields = "SELECT sealed FROM rows WHERE entry = ? AND copy = 0 AND list = ''";
constexpr auto kWriteRow = "INSERT INTO rows VALUES (?, 0, ?, ?, ?)"
                           " ON CONFLICT DO UPDATE SET sealed = excluded.sealed";

} // namespace

SaveStore::SaveStore()
    : database(Runtime::Current().DataPath(kFile),
               [](Database& opened) {
                   opened.RequireOwnTables(
                       {{"rows", "entry copy list key sealed"}, {"salt", "id bytes"}}, "the app's");
               }),
      pendingKey(Prepare(database)) {}

bool SaveStore::Exists(const QString& entry) {
    return database
        .First("SELECT 1 FROM rows WHERE entry = ? AND copy = 0 LIMIT 1", {entry}, FirstBlob)
        .has_value();
}

void SaveStore::SetAside(const QString& entry) {
    database.Execute("UPDATE rows SET copy = (SELECT max(copy) + 1 FROM rows WHERE entry = ?1)"
                     " WHERE entry = ?1 AND copy = 0",
                     {entry});
}

void SaveStore::Delete(const QString& entry) {
    database.Execute("DELETE FROM rows WHERE entry = ?", {entry});
}

void SaveStore::DeleteLive(const QString& entry) {
    database.Execute("DELETE FROM rows WHERE entry = ? AND copy = 0", {entry});
}

QStringList SaveStore::Entries() {
    QStringList entries;
    database.ForEach("SELECT DISTINCT entry FROM rows ORDER BY entry", {},
                     [&](const SqlRow& row) { entries.append(row.Text(0)); });
    return entries;
}

QJsonValue SaveStore::LoadEntry(const QString& entry, const RowLists& lists,
                                std::size_t& setAside) {
    const auto sealed = database.First(kSelectFields, {entry}, FirstBlob);
    if (!sealed)
        throw Error("The save store has no entry " + entry);
    std::optional<QJsonValue> fields = Unseal(Sealer(), *sealed, PlaceOf(entry));

    // One damaged row costs that row alone, and is kept so that nothing writes over it.
    std::vector<std::pair<QString, qint64>> damaged;
    bool anyRowRead = false;
    bool readOnThreads = false;
    for (const auto& [name, list] : lists) {
        std::vector<qint64> keys;
        std::vector<QByteArray> sealedRows;
        database.ForEach(
            "SELECT key, sealed FROM rows WHERE entry = ? AND copy = 0 AND list = ? ORDER BY key",
            {entry, name}, [&](const SqlRow& row) {
                keys.push_back(row.Integer(0));
                sealedRows.push_back(row.Blob(1));
            });
        if (!keys.empty())
            list->nextKey = keys.back() + 1;
        // A long list, such as 20,000 messages, is opened and read on several threads at once,
        // each with a sealer of its own: one thread took a fifth of a second for it.
        const QByteArray listPlace = ListPlace(entry, name);
        std::vector<std::optional<QJsonValue>> jsons(keys.size());
        InParallel(keys.size(), kRowsATurn, [&](std::size_t begin, std::size_t end) {
            Crypto::Sealer opener(derivedKey);
            for (std::size_t index = begin; index < end; ++index)
                jsons[index] =
                    Unseal(opener, sealedRows[index], listPlace + QByteArray::number(keys[index]));
        });
        const std::vector<std::exception_ptr> failures = list->ReadRows(jsons);
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (failures[index])
                Log::Exception(failures[index]);
            if (!jsons[index] || failures[index]) {
                damaged.emplace_back(name, keys[index]);
                continue;
            }
            list->keys.push_back(keys[index]);
            anyRowRead = true;
        }
        list->matchesStore = true;
        readOnThreads = readOnThreads || keys.size() > 2 * kRowsATurn;
    }
    // Each thread's allocator keeps the pages that held its rows' JSON, between the rows that it
    // made: 30 MiB after 20,000 rows. They go back to the system.
    if (readOnThreads)
        malloc_trim(0);
    // When no row opens either, the key is likely not the one the entry was written under.
    if (!fields && !anyRowRead)
        throw Error("The entry is damaged, or was saved under another password");
    if (!fields) {
        damaged.emplace_back(QString(), 0);
        fields = QJsonObject();
    }
    if (!damaged.empty()) {
        Log::Warning(QString("Set aside %1 damaged rows of the saved entry %2")
                         .arg(damaged.size())
                         .arg(entry));
        SetAsideRows(entry, damaged);
    }
    setAside = damaged.size();
    return *fields;
}

void SaveStore::SetAsideRows(const QString& entry,
                             const std::vector<std::pair<QString, qint64>>& rows) {
    database.Transaction([&] {
        const qint64 copy = database
                                .First("SELECT max(copy) + 1 FROM rows WHERE entry = ?", {entry},
                                       [](const SqlRow& row) { return row.Integer(0); })
                                .value();
        for (const auto& [list, key] : rows)
            database.Execute("UPDATE rows SET copy = ? WHERE entry = ? AND copy = 0 AND list = ?"
                             " AND key = ?",
                             {copy, entry, list, key});
    });
}

void SaveStore::SaveEntry(const QString& entry, const QJsonValue& fields, const RowLists& lists) {
    database.Transaction([&] {
        database.Execute(kWriteRow,
                         {entry, "", 0, Sealer().Seal(Json::Print(fields), PlaceOf(entry))});
        for (const auto& [name, list] : lists)
            SaveRows(entry, name, *list);
    });
    for (const auto& [name, list] : lists) {
        list->touched.clear();
        list->matchesStore = true;
    }
}

void SaveStore::SaveRows(const QString& entry, const QString& listName, const RowListBase& list) {
    if (!list.matchesStore)
        database.Execute("DELETE FROM rows WHERE entry = ? AND copy = 0 AND list = ?",
                         {entry, listName});

    for (const qint64 key : list.touched) {
        const auto found = std::ranges::lower_bound(list.keys, key);
        if (found == list.keys.end() || *found != key) {
            database.Execute(
                "DELETE FROM rows WHERE entry = ? AND copy = 0 AND list = ? AND key = ?",
                {entry, listName, key});
            continue;
        }
        const QByteArray row = Json::Print(list.WriteRow(found - list.keys.begin()));
        database.Execute(kWriteRow,
                         {entry, listName, key, Sealer().Seal(row, PlaceOf(entry, listName, key))});
    }
}

Crypto::Sealer& SaveStore::Sealer() {
    if (!sealer) {
        derivedKey = pendingKey.get();
        sealer.emplace(derivedKey);
    }
    return *sealer;
}

std::optional<QJsonValue> SaveStore::Unseal(Crypto::Sealer& opener, const QByteArray& sealed,
                                            const QByteArray& place) {
    const auto plain = opener.Open(sealed, place);
    if (!plain)
        return std::nullopt;
    try {
        return Json::Parse(*plain);
    } catch (const Json::ParseError&) {
        return std::nullopt;
    }
}

} // namespace zemko
