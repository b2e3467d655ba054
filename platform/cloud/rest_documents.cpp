/*
 * Carries document reads and writes over REST one call at a time, in the order in which they were
 * asked for. Every port method goes through Send, which waits for the call before it, sends what
 * the last run left over and then its own request. Update also records its write in `unanswered`
 * until an answer or an error arrives. The destructor saves what is still recorded, and the next
 * constructor loads it into `leftOver`.
 */
#include "platform/cloud/rest_documents.h"

#include "platform/cloud/typed_values.h"
#include "platform/engine/storage/save_store.h"
#include "platform/ports/cloud/cloud_auth.h"

namespace zemko {
namespace {

const QString kEntry = "CloudOutbox";

QString SignedInUserId() {
    return CloudAuth::Ins().CurrentUser().value_or(CloudUser()).userId;
}

// The last segment of the full name: ".../documents/users/ab" gives "ab". An answer without a name
// gives an empty id, which Get relies on to reject it.
QString IdOf(const QJsonValue& document) {
    return document["name"].toString().section('/', -1);
}

QJsonObject WithFields(const DocumentFields& fields) {
    return {{"fields", TypedValues::Encode(fields)}};
}

} // namespace

RestDocuments::RestDocuments(CloudSettings settings)
    : settings(settings),
      root("projects/" + settings.projectId + "/databases/(default)/documents"),
      store(SaveStore::Ins()) {
    // The stored copy is not deleted here but in SendLeftOver, so a run that makes no call loses
    // nothing.
    if (!store.LoadOrSetAside(kEntry, leftOver))
        leftOver = {};
}

RestDocuments::~RestDocuments() {
    // Goes behind the writes that were loaded but not yet sent, so the next commit applies the
    // older changes first.
    std::ranges::move(unanswered, std::back_inserter(leftOver.writes));
    if (!leftOver.writes.empty())
        Guarded([this] { store.Save(kEntry, leftOver); });
}

Task<std::optional<DocumentFields>> RestDocuments::Get(QString document) {
    try {
        const QJsonValue answer = co_await Send(HttpRequest::Get(Url(document)));
        if (IdOf(answer).isEmpty())
            throw CloudError("The answer is not a document", 200);
        co_return TypedValues::Decode(answer["fields"]);
    } catch (const RestError& error) {
        // A bare 404 may be a wrong address or a proxy's page.
        if (error.kind != "NOT_FOUND")
            throw;
    }
    co_return std::nullopt;
}

Task<std::vector<CloudDocument>> RestDocuments::List(QString collection) {
    std::vector<CloudDocument> documents;
    QString pageToken;
    do {
        const QJsonValue page = co_await Send(HttpRequest::Get(
            Url(collection) + '?' + EncodeForm({{"pageSize", "300"}, {"pageToken", pageToken}})));
        for (const QJsonValue document : page["documents"].toArray())
            documents.push_back({IdOf(document), TypedValues::Decode(document["fields"])});
        pageToken = page["nextPageToken"].toString();
    } while (!pageToken.isEmpty());
    co_return documents;
}

Task<> RestDocuments::Set(QString document, DocumentFields fields) {
    HttpRequest request = HttpRequest::PostJson(Url(document), WithFields(fields));
    // Without an update mask the given fields replace the whole document, unlike in Update.
    request.method = "PATCH";
    co_await Send(request);
}

Task<> RestDocuments::Update(QString document, DocumentFields valuesByPath) {
    const TypedValues::MaskedUpdate update(valuesByPath);
    // The mask limits the change to the named paths, and the precondition makes an update of a
    // missing document fail instead of creating it.
    const QJsonObject write{
        {"update", QJsonObject{{"name", Name(document)}, {"fields", update.fields}}},
        {"updateMask", QJsonObject{{"fieldPaths", update.fieldPaths}}},
        {"currentDocument", QJsonObject{{"exists", true}}}};
    // Recorded before the call waits its turn, so a queued update is saved at quit too. A list
    // keeps this iterator valid while other updates come and go.
    const auto entry = unanswered.insert(unanswered.end(), {SignedInUserId(), write});
    // Not a scope guard: a task that is dropped at quit must leave its entry.
    try {
        co_await Send(Commit({write}));
    } catch (...) {
        unanswered.erase(entry);
        throw;
    }
    unanswered.erase(entry);
}

Task<QString> RestDocuments::Add(QString collection, DocumentFields fields) {
    co_return IdOf(co_await Send(HttpRequest::PostJson(Url(collection), WithFields(fields))));
}

Task<> RestDocuments::Delete(QStringList documents) {
    QJsonArray writes;
    for (const QString& document : documents)
        writes.append(QJsonObject{{"delete", Name(document)}});
    // One commit holds all the deletions, so they succeed or fail together. An invalid path throws
    // above, before anything is sent.
    co_await Send(Commit(writes));
}

QString RestDocuments::Name(const QString& path) const {
    // Ids may come from outside, as the inviter's does.
    for (const QString& segment : path.split('/')) {
        // "users//x" and "users/../x" are both refused, since such segments could make the address
        // point at another document.
        if (segment.isEmpty() || segment == "." || segment == "..")
            throw CloudError("Invalid document path " + path, 400);
    }
    return root + '/' + path;
}

QString RestDocuments::Url(const QString& path) const {
    // Slashes separate segments and the parentheses belong to "(default)", so both stay as they
    // are. "users/a b" ends in "users/a%20b".
    return settings.documentsUrl + "/v1/" + QUrl::toPercentEncoding(Name(path), "/()");
}

HttpRequest RestDocuments::Commit(const QJsonArray& writes) const {
    return HttpRequest::PostJson(settings.documentsUrl + "/v1/" + root + ":commit",
                                 QJsonObject{{"writes", writes}});
}

Task<QJsonValue> RestDocuments::Send(HttpRequest request) {
    // Taken now, so that a call that waits its turn still goes out after a sign-out.
    const Task<QString> idToken = CloudAuth::Ins().IdToken(false);
    // Each call puts its own task at the tail before it waits for the previous one, so B waits for
    // A and C for B.
    const Deferred<> done;
    if (const Task<> before = std::exchange(lastCall, done.GetTask()); before.IsRunning())
        co_await before;
    try {
        co_await SendLeftOver();
        const QJsonValue answer =
            co_await CallRestAsUser(this, std::move(request), settings.timeout, idToken);
        done.Resolve();
        co_return answer;
    } catch (...) {
        // A failed call resolves its task as well. Otherwise every later call would wait for ever.
        done.Resolve();
        throw;
    }
}

Task<> RestDocuments::SendLeftOver() {
    if (leftOver.writes.empty())
        co_return;
    QJsonArray writes;
    for (const auto& [userId, write] : leftOver.writes) {
        if (userId == SignedInUserId())
            writes.append(write);
    }
    // A 403 gives 4, so the writes are logged and dropped. A 503 gives 5 and a lost connection 0:
    // both are thrown, which fails the waiting call but keeps the writes for the next one.
    try {
        if (!writes.isEmpty())
            co_await CallRestAsUser(this, Commit(writes), settings.timeout);
    } catch (const CloudError& error) {
        // What was refused would be refused again.
        if (error.Status() / 100 != 4)
            throw;
        Log::Error("The last run's changes were refused: " + error.Message());
    }
    leftOver = {};
    store.Delete(kEntry);
}

} // namespace zemko
