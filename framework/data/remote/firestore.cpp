/*
 * Queues changed field paths and sends them to the cloud database, and reads, creates and deletes
 * whole documents there. An upload moves the queue into unconfirmed, so that changes made
 * meanwhile collect apart, and puts it back if sending fails. Bind has to set the document's path
 * before it is read or written.
 */
#include "framework/data/remote/firestore.h"

#include "platform/base/type_name.h"

namespace zemko {
inline namespace remotedata {

void BaseFirestoreData::AddRequests(const DocumentFields& valuesByPath) {
    for (const auto& [path, value] : valuesByPath.asKeyValueRange())
        requests.Set(path, value);
}

void BaseFirestoreData::UploadData() {
    // One at a time: a failed upload could otherwise put its values back over newer ones.
    if (!requests.IsEmpty() && !upload.IsRunning())
        upload = Upload();
}

void BaseFirestoreData::Flush() {
    if (!upload.IsRunning() || requests.IsEmpty())
        return UploadData();
    // The paths stay queued, in case the upload ahead of this one fails and is put back.
    PendingPaths all = unconfirmed;
    // Newer values go on top: an unconfirmed LoginDay of 5 under a queued 6 is sent as 6.
    all.Overlay(requests);
    Send(all);
}

Task<> BaseFirestoreData::UploadAll() const {
    return CloudDocuments::Ins().Set(Document, ToFields());
}

Task<> BaseFirestoreData::Upload() {
    const auto keptAlive = shared_from_this();
    unconfirmed = std::exchange(requests, {});
    if (!co_await Send(unconfirmed)) {
        // The failed paths go underneath, so a value that was queued during the upload is not
        // overwritten by an older one.
        unconfirmed.Overlay(requests);
        requests = unconfirmed;
    }
    unconfirmed = {};
}

// The paths are taken by value, because Flush returns, and its own map ends, while this may still
// be waiting.
Task<bool> BaseFirestoreData::Send(PendingPaths paths) {
    const auto keptAlive = shared_from_this();
    try {
        co_await CloudDocuments::Ins().Update(Document, paths.Values());
        failing = false;
    } catch (const Error& error) {
        // Once for each outage, since every tick tries again.
        if (!std::exchange(failing, true))
            Log::Error("Cannot upload to " + key + ": " + error.Message());
    }
    // No await lies between setting the flag and this line, so it tells how this call went.
    co_return !failing;
}

Task<> Firestore::Delete(const BaseRemoteData& document) {
    return CloudDocuments::Ins().Delete({document.key + '/' + document.id});
}

Task<bool> Firestore::Read(Document document, QString key, QString userId) {
    BaseFirestoreData& data = Bind(*document, key, userId);
    try {
        const auto fields = co_await CloudDocuments::Ins().Get(data.Document);
        if (fields)
            data.FromFields(*fields);
        co_return fields.has_value();
    } catch (const Error& error) {
        Log::Error(error.Message());
        // Thrown on, so that a failed read is not taken for a document that does not exist.
        throw;
    }
}

Task<> Firestore::Write(Document document, QString key, QString userId) {
    return Bind(*document, key, userId).UploadAll();
}

BaseFirestoreData& Firestore::Bind(BaseRemoteData& document, const QString& key,
                                   const QString& userId) {
    auto* data = dynamic_cast<BaseFirestoreData*>(&document);
    if (!data)
        throw Error(
            QString("Can not create %1. %1 must be sub class of %2")
                .arg(FullTypeName(typeid(document)), FullTypeName(typeid(BaseFirestoreData))));
    data->Document = key + '/' + userId;
    return *data;
}

} // namespace remotedata
} // namespace zemko
