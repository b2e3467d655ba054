#pragma once

#include "framework/data/remote/base_remote_data.h"
#include "framework/data/remote/pending_paths.h"

namespace zemko {
inline namespace remotedata {

/// A document of the cloud database, which is changed by queuing field paths such as
/// "Currencies.12". A value is copied when it is queued, and the last one for a path wins.
/// An upload that fails is logged, and its paths go out again with the next.
class BaseFirestoreData : public BaseRemoteData {
public:
    template <class Value>
    void AddRequest(const QString& field, const Value& value) {
        requests.Set(field, ToDocumentValue(value));
    }
    template <class Value>
    void AddRequest(const QString& field, const QString& key, const Value& value) {
        AddRequest(field + '.' + key, value);
    }
    template <class Value>
    void AddRequest(const QString& field, int key, const Value& value) {
        AddRequest(field, QString::number(key), value);
    }

    /// Queues each entry under its own path, so that the stored map keeps its other entries.
    template <class Value>
    void AddRequests(const QString& field, const std::map<int, Value>& entries) {
        for (const auto& [key, value] : entries)
            AddRequest(field, key, value);
    }
    void AddRequests(const DocumentFields& valuesByPath);

    /// Puts an entry into `map`, this document's field named `field`, and queues it.
    template <class Value>
    void SetEntry(const QString& field, std::optional<std::map<int, Value>>& map, int key,
                  const std::type_identity_t<Value>& value) {
        (map ? *map : map.emplace())[key] = value;
        AddRequest(field, key, value);
    }

    const DocumentFields& Requests() const { return requests.Values(); }

    void UploadData() override;
    void Flush() override;
    /// Replaces the stored document with this one.
    Task<> UploadAll() const;

private:
    friend class Firestore;

    virtual DocumentFields ToFields() const = 0;
    virtual void FromFields(const DocumentFields& fields) = 0;

    Task<> Upload();
    Task<bool> Send(PendingPaths paths);

    /// Such as "Users/42".
    QString Document;
    PendingPaths requests;
    PendingPaths unconfirmed;
    Task<> upload;
    bool failing = false;
};

/// Keeps documents in the cloud database.
class Firestore : public BaseRemoteDataFactory {
public:
    Task<> Delete(const BaseRemoteData& document) override;

private:
    Task<bool> Read(Document document, QString key, QString userId) override;
    Task<> Write(Document document, QString key, QString userId) override;

    static BaseFirestoreData& Bind(BaseRemoteData& document, const QString& key,
                                   const QString& userId);
};

} // namespace remotedata
} // namespace zemko
