#pragma once

#include "platform/base/crypto.h"
#include "platform/base/database.h"
#include "platform/base/log.h"
#include "platform/engine/runtime.h"
#include "platform/engine/storage/row_list.h"

#include <future>

namespace zemko {

/// Described records by entry name, enciphered under the save password, in one SQLite file. A save
/// is one transaction, and writes only the changed rows of a record's RowList fields.
/// Failures throw an Error.
class SaveStore : public Service<SaveStore> {
public:
    /// In the data folder, with what SQLite makes beside it (StoreNames::Database).
    static constexpr char kFile[] = "save.db";

    SaveStore();

    bool Exists(const QString& entry);

    /// Fills a newly made `record`. Throws when the entry is missing, damaged, or was written under
    /// another password; the record may then be partly filled. Rows of its RowList fields that
    /// cannot be read are set aside, the rest is loaded, and it returns how many went aside.
    template <Json::Record T>
    std::size_t Load(const QString& entry, T& record) {
        std::size_t setAside = 0;
        const QJsonValue fields = LoadEntry(entry, RowListsOf(record), setAside);
        Json::ReadInto(fields, record);
        return setAside;
    }

    /// Load() for an entry that may be missing: false when it is, or when it cannot be read, and
    /// then it has been set aside, never to be written over, and `record` may be partly filled.
    template <Json::Record T>
    bool LoadOrSetAside(const QString& entry, T& record) {
        if (!Exists(entry))
            return false;
        try {
            Load(entry, record);
            return true;
        } catch (const Error& error) {
            Log::Warning("The saved entry " + entry + " cannot be read: " + error.Message());
            SetAside(entry);
            return false;
        }
    }

    /// After a failure the store is as it was, and the next save writes these changes too.
    template <Json::Record T>
    void Save(const QString& entry, T& record) {
        SaveEntry(entry, Json::Write(record), RowListsOf(record));
    }

    /// Moves an entry that cannot be read out of the way, keeping its bytes.
    void SetAside(const QString& entry);

    /// Removes the entry, and whatever was set aside of it.
    void Delete(const QString& entry);

    /// Removes the entry, but keeps what was set aside of it.
    void DeleteLive(const QString& entry);

    /// The names of every entry, also of those that are only set aside.
    QStringList Entries();

private:
    using RowLists = std::vector<std::pair<QString, RowListBase*>>;

    template <class T>
    static RowLists RowListsOf(T& record) {
        RowLists lists;
        Json::ForEachField(record, [&]<class Field>(const QString& key, Field& field) {
            if constexpr (std::derived_from<Field, RowListBase>)
                lists.emplace_back(key, &field);
        });
        return lists;
    }

    QJsonValue LoadEntry(const QString& entry, const RowLists& lists, std::size_t& setAside);
    /// None when the row cannot be opened or is not JSON.
    static std::optional<QJsonValue> Unseal(Crypto::Sealer& opener, const QByteArray& sealed,
                                            const QByteArray& place);
    void SetAsideRows(const QString& entry, const std::vector<std::pair<QString, qint64>>& rows);
    void SaveEntry(const QString& entry, const QJsonValue& fields, const RowLists& lists);
    void SaveRows(const QString& entry, const QString& listName, const RowListBase& list);
    Crypto::Sealer& Sealer();

    Database database;
    std::future<QByteArray> pendingKey;
    /// Once it has been derived, for a sealer on each thread that opens rows.
    QByteArray derivedKey;
    std::optional<Crypto::Sealer> sealer;
};

} // namespace zemko
