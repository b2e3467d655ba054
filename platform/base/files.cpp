#include "platform/base/files.h"

#include "platform/base/error.h"

#include <QDir>
#include <QDirIterator>
#include <QSaveFile>

#include <sys/stat.h>

#include <optional>

namespace zemko::Files {

QByteArray Read(const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
    return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered, and flushed before the commit: the commit does not see a flush that fails, and
    // on a full disk would put an empty file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw Error(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

bool KeepPrivate(const QString& folder) {
    constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    constexpr auto kOpenToOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions before = QFile::permissions(folder);
    const bool wasOpen = before & kOpenToOthers;
    // What the owner may not do stays so: a folder that its owner closed is not opened back up.
    if ((wasOpen && !QFile::setPermissions(folder, before & kOwnerOnly)) ||
        (QFile::permissions(folder) & kOpenToOthers))
        return false;
    if (!wasOpen)
        return true;
    // Files made before this folder was kept private may still be readable to others.
    for (QDirIterator it(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo entry = it.nextFileInfo();
        if (entry.isSymLink())
            continue;
        QFile::setPermissions(entry.filePath(),
                              entry.isDir() ? kOwnerOnly : QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

namespace {

// The umask that the process was started with; a second runtime finds the private one in place.
std::optional<mode_t> usualMask;

} // namespace

void CreatePrivately() {
    const mode_t before = umask(S_IRWXG | S_IRWXO);
    if (!usualMask)
        usualMask = before;
}

QFile::Permissions UsualFileMode() {
    // Before CreatePrivately nothing is known of the user's wishes; owner-only is the safe guess.
    const mode_t mode = 0666 & ~usualMask.value_or(S_IRWXG | S_IRWXO);
    QFile::Permissions permissions;
    for (const auto& [bit, permission] : {std::pair{S_IRUSR, QFile::ReadOwner},
                                          {S_IWUSR, QFile::WriteOwner},
                                          {S_IRGRP, QFile::ReadGroup},
                                          {S_IWGRP, QFile::WriteGroup},
                                          {S_IROTH, QFile::ReadOther},
                                          {S_IWOTH, QFile::WriteOther}}) {
        if (mode & bit)
            permissions |= permission;
    }
    return permissions;
}

} // namespace zemko::Files
