#include "platform/base/settings_file.h"

#include "platform/base/json.h"

#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zemko {
namespace {

constexpr qsizetype kMostBytes = 1024 * 1024;

QByteArray ReadSmallRegularFile(const QString& path) {
    // Not blocking, so that opening a pipe does not wait for a writer.
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        throw Error(QString("%1: cannot be read: %2").arg(path, std::strerror(errno)));
    const auto closing = qScopeGuard([file] { ::close(file); });
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        throw Error(path + ": is not a regular file");
    QByteArray bytes(kMostBytes + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t read = ::read(file, bytes.data() + size, bytes.size() - size);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw Error(QString("%1: cannot be read: %2").arg(path, std::strerror(errno)));
        if (read == 0)
            break;
        size += read;
    }
    if (size > kMostBytes)
        throw Error(path + ": is larger than 1 MiB, which no settings file needs");
    bytes.truncate(size);
    return bytes;
}

} // namespace

QJsonObject ReadSettingsFile(const QString& path) {
    const QByteArray text = ReadSmallRegularFile(path);
    try {
        const QJsonValue settings = Json::ParseStrictly(text);
        if (!settings.isObject())
            throw Json::ParseError("expected an object with one member per settings type");
        return settings.toObject();
    } catch (const Json::ParseError& error) {
        throw Error(path + ": " + error.Message());
    }
}

} // namespace zemko
