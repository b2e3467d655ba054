#include "services/cloud/cloud_services.h"
#include "services/cloud/document_fields.h"

#include <QUrlQuery>

namespace zemko::services {
namespace {

const QString kRoot = "projects/" + kProjectId + "/databases/(default)/documents";

HttpError NotFound() {
    const QString message = "There is no such document";
    return {404,
            message,
            {{"error", QJsonObject{{"code", 404}, {"message", message}, {"status", "NOT_FOUND"}}}}};
}

/// A document or a collection, below the root.
class Path {
public:
    explicit Path(const QString& text) : text(text), parts(text.split('/')) {
        if (parts.contains(""))
            throw HttpError(400, "Invalid path");
    }

    static Path OfDocumentNamed(const QString& name) {
        if (!name.startsWith(kRoot + '/'))
            throw HttpError(400, "Invalid document name");
        return Path(name.mid(kRoot.size() + 1));
    }

    bool IsDocument() const { return parts.size() % 2 == 0; }
    QString Collection() const { return text.section('/', 0, -2); }

    /// A user has their document and their invite list, and may add to the invite list of anyone.
    void CheckAccess(const QString& userId, bool creating = false) const {
        const bool isUser = parts.size() == 2 && parts[0] == "Users";
        const bool isInvite = (parts.size() == 3 || parts.size() == 4) &&
                              parts[0] == "Invite-Rewards" && parts[2] == "List";
        if (!((isUser || isInvite) && parts[1] == userId) && !(isInvite && creating))
            throw HttpError(403, "Missing or insufficient permissions");
    }

    const QString text;

private:
    const QStringList parts;
};

class Documents {
public:
    explicit Documents(Host& host) : host(host) {
        host.store.Execute("CREATE TABLE IF NOT EXISTS documents (path TEXT PRIMARY KEY, "
                           "collection TEXT, fields TEXT)");
        host.store.Execute("CREATE INDEX IF NOT EXISTS documents_in ON documents (collection)");
        Route("GET", "/*", &Documents::Get);
        Route("PATCH", "/*", &Documents::Patch);
        Route("POST", "/*", &Documents::Create);
        Route("POST", ":commit", &Documents::Commit);
    }

private:
    using Handler = QJsonObject (Documents::*)(const Request&, const QString& userId);

    void Route(const QString& method, const QString& suffix, Handler handle) {
        host.router.Add(method, "/v1/" + kRoot + suffix, [this, handle](const Request& request) {
            const QString userId = host.tokens.Verify(request).userId;
            return Response::Json(
                host.store.Transact([&](Database&) { return (this->*handle)(request, userId); }));
        });
    }

    QJsonObject Get(const Request& request, const QString& userId) {
        const Path path(request.rest);
        path.CheckAccess(userId);
        if (!path.IsDocument())
            return {{"documents", List(path)}};
        if (const auto fields = Load(path))
            return Describe(path.text, *fields);
        throw NotFound();
    }

    QJsonObject Patch(const Request& request, const QString& userId) {
        const QUrlQuery query(QString::fromUtf8(request.target).section('?', 1));
        const QStringList mask =
            query.allQueryItemValues("updateMask.fieldPaths", QUrl::FullyDecoded);
        return Write(userId, Path(request.rest), request.JsonBody(),
                     mask.isEmpty() ? std::nullopt : std::optional(mask),
                     query.queryItemValue("currentDocument.exists") == "true");
    }

    QJsonObject Create(const Request& request, const QString& userId) {
        return Write(userId, Path(request.rest + '/' + RandomId(20)), request.JsonBody(),
                     std::nullopt, false);
    }

    QJsonObject Commit(const Request& request, const QString& userId) {
        for (const QJsonValue write : request.JsonBody().value("writes").toArray()) {
            if (write["delete"].isString()) {
                const Path path = Path::OfDocumentNamed(write["delete"].toString());
                path.CheckAccess(userId);
                host.store.Execute("DELETE FROM documents WHERE path = ?", {path.text});
                continue;
            }
            std::optional<QStringList> mask;
            if (write["updateMask"].isObject())
                mask = Json::Read<QStringList>(write["updateMask"]["fieldPaths"]);
            Write(userId, Path::OfDocumentNamed(write["update"]["name"].toString()),
                  write["update"].toObject(), mask, write["currentDocument"]["exists"].toBool());
        }
        return {{"commitTime", Json::Write(host.clock.Now())}};
    }

    QJsonObject Write(const QString& userId, const Path& path, const QJsonObject& document,
                      const std::optional<QStringList>& mask, bool mustExist) {
        if (!path.IsDocument())
            throw HttpError(400, "The path does not name a document");
        const auto stored = Load(path);
        path.CheckAccess(userId, !stored);
        if (mustExist && !stored)
            throw NotFound();

        QJsonObject fields = document["fields"].toObject();
        DocumentFields::Check(fields);
        if (mask)
            fields = DocumentFields::ApplyMask(stored.value_or(QJsonObject()), fields, *mask);
        host.store.Execute("REPLACE INTO documents VALUES (?, ?, ?)",
                           {path.text, path.Collection(), QString::fromUtf8(Json::Print(fields))});
        return Describe(path.text, fields);
    }

    std::optional<QJsonObject> Load(const Path& path) {
        const auto text =
            host.store.Text("SELECT fields FROM documents WHERE path = ?", {path.text});
        return text ? std::optional(Json::Parse(text->toUtf8()).toObject()) : std::nullopt;
    }

    QJsonArray List(const Path& collection) {
        QJsonArray documents;
        host.store.Transact([&](Database& database) {
            database.ForEach(
                "SELECT path, fields FROM documents WHERE collection = ? ORDER BY path",
                {collection.text}, [&](const SqlRow& row) {
                    documents.append(Describe(row.Text(0), Json::Parse(row.Blob(1)).toObject()));
                });
        });
        return documents;
    }

    static QJsonObject Describe(const QString& path, const QJsonObject& fields) {
        return {{"name", kRoot + '/' + path}, {"fields", fields}};
    }

    Host& host;
};

} // namespace

void AddDocuments(Host& host) {
    host.Make<Documents>();
}

} // namespace zemko::services
