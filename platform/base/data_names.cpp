/*
 * Lists the names that each kind of store makes, and finds the first that cannot be used. The name
 * functions build on one another and put a folder before its contents, an order that
 * FirstUnusable() relies on. DataFolderUnusable() judges the data folder itself, then the folders
 * above it, and hands over to FirstUnusable() for the names inside. These looks are not read-only:
 * both functions may close a folder to others through Files::KeepPrivate(). Database also calls
 * Database() and WhyNotUsable() before it opens its file.
 */
#include "platform/base/data_names.h"

#include "platform/base/files.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace zemko::StoreNames {

DataNames File(const QString& name) {
    return {{name, DataName::Kind::File}};
}

DataNames Folder(const QString& name) {
    return {{name, DataName::Kind::Folder}};
}

DataNames Database(const QString& name) {
    constexpr auto kind = DataName::Kind::Database;
    return {{name, kind}, {name + "-journal", kind}, {name + "-wal", kind}, {name + "-shm", kind}};
}

DataNames Lock(const QString& name) {
    return {{name, DataName::Kind::Lock}, {name + ".rmlock", DataName::Kind::Lock}};
}

DataNames Settings(const QString& name) {
    // Settings("a.ini") gives a.ini, a.ini.lock and a.ini.lock.rmlock.
    return DataNames{{name, DataName::Kind::Settings}} + Lock(name + ".lock");
}

DataNames Within(const QString& folder, const DataNames& names) {
    DataNames within = Folder(folder);
    for (const DataName& name : names)
        within.append({folder + '/' + name.name, name.kind});
    return within;
}

// Wraps from the innermost folder outwards: "a/b" with the name c first gives b, b/c, then a, a/b,
// a/b/c. An empty path returns `names` as they are.
DataNames Below(const QString& path, const DataNames& names) {
    DataNames below = names;
    const QStringList folders = path.split('/', Qt::SkipEmptyParts);
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder)
        below = Within(*folder, below);
    return below;
}

QString WhyNotUsable(const QString& path, DataName::Kind kind) {
    if (QString why = Files::WhyNotOwn(path); !why.isEmpty())
        return why;
    // lstat looks at the name itself and not at what a link leads to. When nothing is there it
    // fails, and the name counts as usable.
    struct stat found {};
    if (kind != DataName::Kind::Folder && kind != DataName::Kind::Settings &&
        ::lstat(QFile::encodeName(path).constData(), &found) == 0 && S_ISDIR(found.st_mode))
        return path + " is a folder, not a file";
    return {};
}

QString Unusable::Kind() const {
    switch (is) {
    case Is::NotOwn:
        return "NOT_OWN";
    case Is::Link:
        return "LINK";
    case Is::SecondName:
        return "SECOND_NAME";
    case Is::AFolderInTheWay:
        return "IN_THE_WAY";
    case Is::OpenToOthers:
    case Is::Shared:
        return "SHARED";
    case Is::NotYours:
        return "NOT_YOURS";
    case Is::OpenAbove:
        return "OPEN_ABOVE";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "NOT_OWN";
}

QString Unusable::Message() const {
    switch (is) {
    case Is::NotOwn:
    case Is::Link:
    case Is::SecondName:
        // `why` already begins with the path or names it, so only the rule or the remedy is added.
        return why + ", and the app uses only files and folders of its own";
    case Is::AFolderInTheWay:
        return why + ", where the app makes a file: move it away";
    case Is::OpenToOthers:
    case Is::NotYours:
    case Is::Shared:
        return why + ": choose a folder of your own with --data-dir";
    case Is::OpenAbove:
        return why + ": move the data folder into a folder of your own, or close that folder to "
                     "others";
    }
    return why;
}

namespace {

QString ModeOf(const struct stat& found) {
    // The mask drops the file type and keeps the permission, set-id and sticky bits, as four octal
    // digits: "0755" or "1777".
    return QString("%1").arg(found.st_mode & 07777, 4, 8, QChar('0'));
}

/// Why another user may put something in place of what is in `folder`: another user owns it (root
/// excepted, who may do anything anywhere), or others may write in it and it is not sticky.
QString WhyOthersMayWriteIn(const QString& folder) {
    struct stat found {};
    if (::stat(QFile::encodeName(folder).constData(), &found) != 0)
        return {};
    if (found.st_uid != ::geteuid() && found.st_uid != 0)
        return QString("%1 belongs to another user (uid %2)").arg(folder).arg(found.st_uid);
    // Write access for the group counts as others too. Mode 0775 is at fault; 1777 is not, since
    // in a sticky folder users cannot rename or remove what belongs to someone else.
    if ((found.st_mode & (S_IWGRP | S_IWOTH)) && !(found.st_mode & S_ISVTX))
        return QString("others may write in %1, of mode %2, and it is not sticky")
            .arg(folder, ModeOf(found));
    return {};
}

// Unlike WhyOthersMayWriteIn(), this ignores the sticky bit and the owner. False when nothing is
// there.
bool OpenToOthersWrites(const QString& path) {
    struct stat found {};
    return ::stat(QFile::encodeName(path).constData(), &found) == 0 &&
           (found.st_mode & (S_IWGRP | S_IWOTH));
}

} // namespace

std::optional<Unusable> FirstUnusable(const QString& root, const DataNames& names) {
    for (const DataName& name : names) {
        const QString path = root + '/' + name.name;
        // The cause is worked out only after a fault is found. If WhyNotOwn() has no complaint,
        // the fault must be the folder standing where a file is made; a link is told before a
        // second name.
        if (const QString why = WhyNotUsable(path, name.kind); !why.isEmpty())
            return Unusable{path, why,
                            Files::WhyNotOwn(path).isEmpty()  ? Unusable::Is::AFolderInTheWay
                            : Files::IsLink(path)             ? Unusable::Is::Link
                            : Files::HasOnlyASecondName(path) ? Unusable::Is::SecondName
                                                              : Unusable::Is::NotOwn};
        // KeepPrivate() runs only on a folder that others may write in, and only its failure is
        // reported. A folder that it closes passes, and the loop goes on to the names inside.
        if (QFileInfo(path).isDir() && OpenToOthersWrites(path) && !Files::KeepPrivate(path))
            return Unusable{
                path, QString("Others may write in %1, and it cannot be closed to them").arg(path),
                Unusable::Is::OpenToOthers};
    }
    return std::nullopt;
}

std::optional<Unusable> DataFolderUnusable(const QString& dataDir, const DataNames& names) {
    // A link to the folder leads to the folder that is used, which is looked at.
    struct stat found {};
    // A data folder that is missing, or is not a folder, ends the look with no fault, and `names`
    // are not looked at.
    if (::stat(QFile::encodeName(dataDir).constData(), &found) != 0 || !S_ISDIR(found.st_mode))
        return std::nullopt;
    // `place` is the folder as it was named, used in the messages; `folder` is where it really
    // lies, with links resolved.
    const QString place = QDir(dataDir).absolutePath();
    const QString folder = QFileInfo(place).canonicalFilePath();
    // Stricter than for the folders above, where root may be the owner: here only the user running
    // the program will do.
    if (found.st_uid != ::geteuid())
        return Unusable{place,
                        QString("The data folder %1 belongs to another user (uid %2)")
                            .arg(place)
                            .arg(found.st_uid),
                        Unusable::Is::NotYours};
    // Such as the system's temporary folder, whose mode is everyone's to rely on.
    if (found.st_mode & S_ISVTX)
        return Unusable{place,
                        QString("The data folder %1 is shared with other users: it is sticky, of "
                                "mode %2")
                            .arg(place, ModeOf(found)),
                        Unusable::Is::Shared};
    // A sticky folder has already returned, so a shared one never has its mode changed. The
    // message shows the mode read before the attempt to close it.
    if (OpenToOthersWrites(folder) && !Files::KeepPrivate(folder))
        return Unusable{place,
                        QString("Others may write in the data folder %1, of mode %2, and it "
                                "cannot be closed to them")
                            .arg(place, ModeOf(found)),
                        Unusable::Is::OpenToOthers};
    // The folder that holds it, and each above it, as they are: the program changes none of them.
    // Both where it is named and where it leads, for a link named as the data folder.
    for (const QString& named : {folder, QDir::cleanPath(place)}) {
        // From /home/u/app this looks at /home/u, /home and /. The path must be absolute, as the
        // walk ends only at "/", which is itself looked at.
        QString above = named;
        do {
            above = QFileInfo(above).path();
            if (const QString why = WhyOthersMayWriteIn(above); !why.isEmpty())
                return Unusable{above,
                                QString("The data folder %1 is not the user's alone: %2, so "
                                        "another user may put a folder of theirs in its place")
                                    .arg(place, why),
                                Unusable::Is::OpenAbove};
        } while (above != "/");
    }
    // A folder comes before what is in it, so that it is closed before that is looked at.
    return FirstUnusable(place, names);
}

} // namespace zemko::StoreNames
