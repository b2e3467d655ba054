#include "services/host/host.h"

#include <QDir>

namespace zemko::services {
namespace {

QString PrepareDatabasePath(const QString& dataDir) {
    const bool isNew = !QFile::exists(dataDir);
    if (dataDir.isEmpty() || !QDir().mkpath(dataDir))
        throw Error("Cannot write to the data folder " + dataDir);
    // It holds the signing key, and mails whose links open an account.
    if (isNew)
        QFile::setPermissions(dataDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dataDir + "/services.db";
}

} // namespace

Host::Host(Options options)
    : options(std::move(options)),
      store(PrepareDatabasePath(this->options.dataDir)),
      port(this->options.port) {}

QString Host::Url(const QString& path) const {
    return QString("http://127.0.0.1:%1").arg(port) + path;
}

} // namespace zemko::services
