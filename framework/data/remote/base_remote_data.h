#pragma once

#include "platform/engine/task.h"

#include <QString>

namespace zemko {
inline namespace remotedata {

/// A document that is kept in memory and mirrored to a server. Always held by a shared_ptr.
class BaseRemoteData : public std::enable_shared_from_this<BaseRemoteData> {
public:
    virtual ~BaseRemoteData() = default;

    /// Sends what has changed. While an upload is under way, that is left for the next call.
    virtual void UploadData() = 0;
    /// A last try: sends what has changed even then.
    virtual void Flush() = 0;

    /// The collection and the document id that it was obtained with.
    QString key;
    QString id;
};

/// Decides where and how the documents of one type are stored.
class BaseRemoteDataFactory {
public:
    virtual ~BaseRemoteDataFactory() = default;

    /// None when there is no such document. A read that fails, fails the task.
    template <std::derived_from<BaseRemoteData> T>
    Task<std::shared_ptr<T>> Get(QString key, QString userId) {
        const auto document = std::make_shared<T>();
        const bool exists = co_await Read(document, key, userId);
        co_return exists ? document : nullptr;
    }

    /// Stores a new T in place of whatever is there.
    template <std::derived_from<BaseRemoteData> T>
    Task<std::shared_ptr<T>> Create(QString key, QString userId) {
        const auto document = std::make_shared<T>();
        co_await Write(document, key, userId);
        co_return document;
    }

    virtual Task<> Delete(const BaseRemoteData& document) = 0;

protected:
    using Document = std::shared_ptr<BaseRemoteData>;

    virtual Task<bool> Read(Document document, QString key, QString userId) = 0;
    virtual Task<> Write(Document document, QString key, QString userId) = 0;
};

/// Told once that its document has arrived.
class BaseRemoteDataUpdater {
public:
    virtual ~BaseRemoteDataUpdater() = default;

    /// The document was read from the server.
    virtual void OnSync() = 0;
    /// There was none, and it has been created.
    virtual void OnCreated() = 0;
};

} // namespace remotedata
} // namespace zemko
