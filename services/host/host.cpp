#include "services/host/host.h"

#include "platform/base/files.h"

#include <QDir>

namespace zemko::services {
namespace {

constexpr char kDatabase[] = "services.db";

/// The data folder, made if need be, and the path of services.db in it. The folder holds the
/// signing key, and mails whose links open an account: it is the user's alone, closed to others
/// before its names are looked at, and none of them may be another's file or anything but the
/// user's own (SQLite opens a link, makes its log beside where it leads, and waits on a FIFO).
QString PrepareDatabasePath(const QString& dataDir) {
    const bool isNew = !QFile::exists(dataDir);
    if (dataDir.isEmpty() || !QDir().mkpath(dataDir))
        throw Error("Cannot write to the data folder " + dataDir);
    if (isNew)
        QFile::setPermissions(dataDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (const std::optional<StoreNames::Unusable> unusable =
            StoreNames::DataFolderUnusable(dataDir, Host::Names()))
        throw Error(unusable->Message());
    return dataDir + '/' + kDatabase;
}

/// Every table that a service makes, with its columns. A services.db that holds any other is
/// another program's, or of a version that laid them out otherwise, and is not written into: a
/// service that adds a table lists it here.
void RequireOwnTables(Database& database) {
    database.RequireOwnTables({{"account_providers", "provider raw_id email user"},
                               {"account_secrets", "digest purpose user expires"},
                               {"accounts", "id account"},
                               {"ai_companions", "id user record"},
                               {"ai_files", "name bytes"},
                               {"ai_messages", "user partner role content"},
                               {"ai_pictures", "user job file origin prompt created polls"},
                               {"ai_selections", "name count"},
                               {"ai_users", "id credits plan ads lastAd paidQuizzes"},
                               {"deadlines", "user id due"},
                               {"documents", "path collection fields"},
                               {"last_port", "id port"},
                               {"push_devices", "installation token"},
                               {"push_topics", "token topic"},
                               {"realtime", "path value"},
                               {"score_players", "board user name metadata"},
                               {"scores", "board span period user value"},
                               {"short_links", "id link"},
                               {"signing_key", "id key"}},
                              "the local services'");
}

} // namespace

DataNames Host::Names() {
    return StoreNames::Database(kDatabase) + StoreNames::Folder(kMailFolder);
}

Host::Host(Options options)
    : options(std::move(options)),
      store(PrepareDatabasePath(this->options.dataDir), RequireOwnTables),
      port(this->options.port) {}

QString Host::Url(const QString& path) const {
    return QString("http://127.0.0.1:%1").arg(port) + path;
}

} // namespace zemko::services
