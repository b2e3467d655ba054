#include "platform/base/files.h"

#include "platform/base/error.h"
#include "platform/base/log.h"

#include <QDir>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zemko::Files {

namespace {

QString WhyNotOwnAt(const struct stat& found, const QString& path) {
    if (S_ISLNK(found.st_mode))
        return path + " is a link";
    if (!S_ISREG(found.st_mode) && !S_ISDIR(found.st_mode))
        return path +
               (S_ISFIFO(found.st_mode)   ? " is a FIFO"
                : S_ISSOCK(found.st_mode) ? " is a socket"
                                          : " is a device") +
               ", not a file or a folder";
    if (found.st_uid != ::geteuid())
        return QString("%1 belongs to another user (uid %2)").arg(path).arg(found.st_uid);
    if (S_ISREG(found.st_mode) && found.st_nlink > 1)
        return QString("%1 has %2 names: it is a hard link, and what is written to it reaches the "
                       "file of its other names")
            .arg(path)
            .arg(found.st_nlink);
    return {};
}

QString Why() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

namespace {

bool IsResource(const QString& path) {
    return path.startsWith(':') || path.startsWith("qrc:");
}

QByteArray ReadResource(const QString& path, qint64 mostBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
    if (file.size() > mostBytes)
        throw Error(
            QString("Cannot read %1: it holds more than %2 bytes").arg(path).arg(mostBytes));
    return file.readAll();
}

/// Why what is at `path` may not be read, by the rule of its reader: the app's own file (see
/// WhyNotOwn), or anything that is a regular file, for what the user chose.
using Rule = QString (*)(const struct stat& found, const QString& path);

QString WhyNotAFile(const struct stat& found, const QString& path) {
    return S_ISREG(found.st_mode) ? QString() : path + " is not a file";
}

/// Why the file that was opened as `descriptor` at `path` cannot be read: it is not the one that
/// was looked at (`looked`), it is not what `rule` allows or a regular file, or it holds more than
/// `mostBytes`.
QString WhyNotReadable(int descriptor, const struct stat& looked, Rule rule, const QString& path,
                       qint64 mostBytes) {
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0)
        return path + ": " + Why();
    if (opened.st_dev != looked.st_dev || opened.st_ino != looked.st_ino)
        return path + " was replaced while it was opened";
    if (QString why = rule(opened, path); !why.isEmpty())
        return why;
    if (QString why = WhyNotAFile(opened, path); !why.isEmpty())
        return why;
    if (opened.st_size > mostBytes)
        return QString("%1 holds %2 bytes, more than the %3 that it may hold")
            .arg(path)
            .arg(opened.st_size)
            .arg(mostBytes);
    return {};
}

BetweenLookAndOpen betweenLookAndOpen = nullptr;

/// Opens `path` to read once `looked`, what is there, may be read by `rule`, checks that what it
/// opened is that and may be read by `rule` still, and makes it block from then on. Throws, and
/// logs, what it refuses.
int OpenLooked(const QString& path, const struct stat& looked, int flags, qint64 mostBytes,
               Rule rule) {
    QString why = rule(looked, path);
    int opened = -1;
    if (betweenLookAndOpen)
        betweenLookAndOpen(path);
    if (why.isEmpty()) {
        // Without O_NONBLOCK, opening a FIFO put there since the look waits for a writer, and a
        // device put there is opened without waiting on it, then refused by what fstat says.
        opened = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_CLOEXEC);
        if (opened < 0)
            why = errno == ELOOP ? path + " is a link" : path + ": " + Why();
    }
    if (why.isEmpty())
        why = WhyNotReadable(opened, looked, rule, path, mostBytes);
    if (why.isEmpty() && ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK) != 0)
        why = path + ": " + Why();
    if (!why.isEmpty()) {
        if (opened >= 0)
            ::close(opened);
        Log::Error("Not read, and left as it is: " + why);
        throw Error("Not read: " + why);
    }
    return opened;
}

/// What is at `path`, through `look` (lstat or stat). Throws when nothing can be seen there.
struct stat Look(const QString& path, int (*look)(const char*, struct stat*)) {
    struct stat found {};
    if (look(QFile::encodeName(path).constData(), &found) != 0)
        throw Error(QString("Cannot read %1: %2").arg(path, Why()));
    return found;
}

void OpenAs(QFile& file, int opened, const QString& path) {
    if (!file.open(opened, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened);
        throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
    }
}

QByteArray ReadOpened(int opened, const QString& path, qint64 mostBytes) {
    QFile file;
    OpenAs(file, opened, path);
    // Never more than the bound, even when the file grows after the look.
    const QByteArray bytes = file.read(mostBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
    if (bytes.size() > mostBytes)
        throw Error(
            QString("Cannot read %1: it holds more than %2 bytes").arg(path).arg(mostBytes));
    return bytes;
}

} // namespace

int OpenToRead(const QString& path, qint64 mostBytes) {
    const struct stat looked = Look(path, ::lstat);
    return OpenLooked(path, looked, O_RDONLY | O_NOFOLLOW, mostBytes, WhyNotOwnAt);
}

void OpenToRead(QFile& file, const QString& path, qint64 mostBytes) {
    OpenAs(file, OpenToRead(path, mostBytes), path);
}

QByteArray Read(const QString& path, qint64 mostBytes) {
    if (IsResource(path))
        return ReadResource(path, mostBytes);
    return ReadOpened(OpenToRead(path, mostBytes), path, mostBytes);
}

int OpenChosen(const QString& path, qint64 mostBytes) {
    return OpenLooked(path, Look(path, ::stat), O_RDONLY, mostBytes, WhyNotAFile);
}

void OpenChosen(QFile& file, const QString& path, qint64 mostBytes) {
    OpenAs(file, OpenChosen(path, mostBytes), path);
}

QByteArray ReadChosen(const QString& path, qint64 mostBytes) {
    if (IsResource(path))
        return ReadResource(path, mostBytes);
    return ReadOpened(OpenChosen(path, mostBytes), path, mostBytes);
}

BetweenLookAndOpen SetBetweenLookAndOpen(BetweenLookAndOpen call) {
    return std::exchange(betweenLookAndOpen, call);
}

bool IsWithin(const QString& path, const QString& folder) {
    const QString inside = QDir::cleanPath(folder) + '/';
    return !folder.isEmpty() && QDir::cleanPath(path).startsWith(inside);
}

void Write(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes where a link leads.
    if (const QString why = WhyNotOwn(path); !why.isEmpty())
        throw Error("Cannot write, as it is not the user's own: " + why);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered, and flushed before the commit: the commit does not see a flush that fails, and
    // on a full disk would put an empty file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw Error(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

QString WhyNotOwn(const QString& path) {
    struct stat found {};
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0)
        return errno == ENOENT || errno == ENOTDIR ? QString() : path + ": " + Why();
    return WhyNotOwnAt(found, path);
}

bool HasOnlyASecondName(const QString& path) {
    struct stat found {};
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0 && S_ISREG(found.st_mode) &&
           found.st_uid == ::geteuid() && found.st_nlink > 1;
}

QString WhyNotOwn(int descriptor, const QString& path) {
    struct stat found {};
    if (::fstat(descriptor, &found) != 0)
        return path + ": " + Why();
    return WhyNotOwnAt(found, path);
}

int OpenOwn(const QString& path, int flags, unsigned mode) {
    const int opened = ::open(QFile::encodeName(path).constData(),
                              flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (opened < 0)
        throw Error(errno == ELOOP ? path + " is a link"
                                   : QString("Cannot open %1: %2").arg(path, Why()));
    QString why = WhyNotOwn(opened, path);
    // What blocks does so from here on, as a file that was opened without O_NONBLOCK.
    if (why.isEmpty() && ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK) != 0)
        why = QString("Cannot open %1: %2").arg(path, Why());
    if (!why.isEmpty()) {
        ::close(opened);
        throw Error(why);
    }
    return opened;
}

QString OwnFolder(const QString& root, const QString& name) {
    QString folder = QDir::cleanPath(root);
    for (const QString& part : name.split('/', Qt::SkipEmptyParts)) {
        folder += '/' + part;
        if (const QString why = WhyNotOwn(folder); !why.isEmpty())
            throw Error("Cannot write in a folder that is not the user's own: " + why);
        if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
            throw Error("Cannot make the folder " + folder);
    }
    return folder;
}

bool RemoveOwnFolder(const QString& root, const QString& name) {
    QString folder = QDir::cleanPath(root);
    for (const QString& part : name.split('/', Qt::SkipEmptyParts)) {
        folder += '/' + part;
        if (!WhyNotOwn(folder).isEmpty())
            return false;
    }
    // Within it, a link is removed as a name of its own, and what it leads to is left alone.
    return !Exists(folder) || QDir(folder).removeRecursively();
}

bool IsLink(const QString& path) {
    struct stat found {};
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0 && S_ISLNK(found.st_mode);
}

bool Exists(const QString& path) {
    struct stat found {};
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0 || errno != ENOENT;
}

int RenameWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot: a second name, which is never made through a link either.
    if (::link(source.constData(), target.constData()) != 0)
        return errno;
    if (::unlink(source.constData()) != 0) {
        const int why = errno;
        ::unlink(target.constData());
        return why;
    }
    return 0;
}

void MakeFolders(const QString& path, QFile::Permissions mode) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Made one at a time from the top, so that only the folders made here get `mode`.
    QString made;
    for (const QString& name : absolute.split('/', Qt::SkipEmptyParts)) {
        made += '/' + name;
        if (QFileInfo(made).isDir())
            continue;
        if (!QDir().mkdir(made) && !QFileInfo(made).isDir())
            throw Error("Cannot make the folder " + made);
        if (!QFile::setPermissions(made, mode))
            throw Error("Cannot set the mode of the folder " + made);
    }
}

bool KeepPrivate(const QString& path) {
    constexpr auto kOwner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    constexpr auto kOpenToOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // A link leads to what is not the app's, and a mode set on it would be set there.
    if (QFileInfo(path).isSymLink())
        return true;
    const QFile::Permissions before = QFile::permissions(path);
    // What the owner may not do stays so: a folder that its owner closed is not opened back up.
    if ((before & kOpenToOthers) && !QFile::setPermissions(path, before & kOwner))
        return false;
    return !(QFile::permissions(path) & kOpenToOthers);
}

namespace {

QFile::Permissions PermissionsOf(mode_t mode) {
    QFile::Permissions permissions;
    for (const auto& [bit, permission] : {std::pair{S_IRUSR, QFile::ReadOwner},
                                          {S_IWUSR, QFile::WriteOwner},
                                          {S_IXUSR, QFile::ExeOwner},
                                          {S_IRGRP, QFile::ReadGroup},
                                          {S_IWGRP, QFile::WriteGroup},
                                          {S_IXGRP, QFile::ExeGroup},
                                          {S_IROTH, QFile::ReadOther},
                                          {S_IWOTH, QFile::WriteOther},
                                          {S_IXOTH, QFile::ExeOther}}) {
        if (mode & bit)
            permissions |= permission;
    }
    return permissions;
}

} // namespace

PrivateCreation::PrivateCreation() : usualMask(::umask(S_IRWXG | S_IRWXO)) {}

PrivateCreation::~PrivateCreation() {
    ::umask(usualMask);
}

QFile::Permissions PrivateCreation::UsualFileMode() const {
    return PermissionsOf(0666 & ~usualMask);
}

QFile::Permissions PrivateCreation::UsualFolderMode() const {
    return PermissionsOf(0777 & ~usualMask);
}

} // namespace zemko::Files
