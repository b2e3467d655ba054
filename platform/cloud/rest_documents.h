#pragma once

#include "platform/cloud/rest_call.h"
#include "platform/ports/cloud/cloud_documents.h"

#include <list>

namespace zemko {

class SaveStore;

/// Updates that are still unanswered when the app quits are saved, and sent ahead of that user's
/// first call in the next run. Otherwise that run would read back older values than it has itself.
class RestDocuments final : public CloudDocuments, public Trackable {
public:
    explicit RestDocuments(CloudSettings settings);
    ~RestDocuments() override;

    Task<std::optional<DocumentFields>> Get(QString document) override;
    Task<std::vector<CloudDocument>> List(QString collection) override;
    Task<> Set(QString document, DocumentFields fields) override;
    Task<> Update(QString document, DocumentFields valuesByPath) override;
    Task<QString> Add(QString collection, DocumentFields fields) override;
    Task<> Delete(QStringList documents) override;

private:
    struct UserWrite {
        QString userId;
        QJsonObject write;
        BOOST_DESCRIBE_CLASS(UserWrite, (), (userId, write), (), ())
    };
    struct Outbox {
        std::vector<UserWrite> writes;
        BOOST_DESCRIBE_CLASS(Outbox, (), (writes), (), ())
    };

    QString Name(const QString& path) const;
    QString Url(const QString& path) const;
    HttpRequest Commit(const QJsonArray& writes) const;
    /// Waits for the calls before it.
    Task<QJsonValue> Send(HttpRequest request);
    Task<> SendLeftOver();

    const CloudSettings settings;
    const QString root;
    SaveStore& store;
    Task<> lastCall;
    Outbox leftOver;
    std::list<UserWrite> unanswered;
};

} // namespace zemko
