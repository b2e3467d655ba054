#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace zemko {

/// One name that a store, or the library that it writes with, makes in the data folder, and what
/// may stand there. The store opens only these, the start looks at each of them before anything
/// is written, and the tests put something at each.
struct DataName {
    enum class Kind {
        /// A file that its store makes and writes: a folder there is in the way.
        File,
        Folder,
        /// QSettings' file, which the preferences set aside, folder or file, where they cannot
        /// read it whole.
        Settings,
        /// A lock, which its library makes, reads and removes as a file: a folder there holds
        /// the lock for good.
        Lock,
        /// One of SQLite's files: a folder there fails every open of the database, which tells
        /// it as the database's own fault.
        Database,
    };
    QString name;
    Kind kind = Kind::File;
};
using DataNames = QList<DataName>;

/// The names of each kind of store, relative to the data folder or absolute, a folder before what
/// is in it.
namespace StoreNames {

DataNames File(const QString& name);
DataNames Folder(const QString& name);
/// SQLite's: the database, the rollback journal that it plays back into the database when it
/// opens it after a crash, and the log and shared memory of WAL mode.
DataNames Database(const QString& name);
/// QLockFile's: the lock, and the lock that it takes while it removes a stale one.
DataNames Lock(const QString& name);
/// QSettings': the file, and the QLockFile that it takes beside it at every write.
DataNames Settings(const QString& name);
/// The names of a store that keeps its files in `folder`, which comes first.
DataNames Within(const QString& folder, const DataNames& names);
/// The folders on the way to `path` (relative, with '/'), each before what is in it, and then
/// `names` inside the last of them.
DataNames Below(const QString& path, const DataNames& names);

/// Why what is at `path` cannot be used as a name of that kind, beginning with the path: it is
/// not the user's own (see Files::WhyNotOwn), or a folder stands where a file is made (a file, a
/// lock or a database's name). Empty when it can be, or when nothing is there.
QString WhyNotUsable(const QString& path, DataName::Kind kind);

/// A data folder, or a name in it, that cannot be used, and why: the one wording of each fault,
/// for every program that keeps its data there.
struct Unusable {
    enum class Is {
        /// Another user's, a second hard link to a file, a FIFO, a socket or a device (see
        /// WhyNotUsable).
        NotOwn,
        /// A symbolic link, which is not followed.
        Link,
        /// The user's own file, whose one fault is a second hard link.
        SecondName,
        /// The user's own folder, at a name where its library makes a file.
        AFolderInTheWay,
        /// The user's own folder, the data folder or one in it, in which others may write, and
        /// which cannot be closed to them.
        OpenToOthers,
        /// The data folder belongs to another user.
        NotYours,
        /// The data folder is shared with others, as the sticky temporary folder is.
        Shared,
        /// Another user may write in a folder on the way to the data folder, which is not sticky:
        /// they could rename the data folder aside and put a folder of theirs, or a link, at its
        /// name while the program runs.
        OpenAbove,
    };
    QString path;
    QString why;
    Is is = Is::NotOwn;

    /// The kind of the texts that tell it where a person sees it: NOT_OWN, LINK, SECOND_NAME,
    /// IN_THE_WAY, SHARED, NOT_YOURS or OPEN_ABOVE.
    QString Kind() const;
    /// Why, and what to do, in a line.
    QString Message() const;
};

/// The first of `names` within `root` that cannot be used, and why. Looks at each of `names` within
/// `root`, a folder before what is in it, and closes each folder that others may write in, as the
/// data folder is, so that what they left is seen before it is looked at and nothing comes after
/// the look. Every store's folder is closed here, whatever program opens it. Nothing when each can
/// be used.
std::optional<Unusable> FirstUnusable(const QString& root, const DataNames& names);

/// The data folder `dataDir` with `names` in it, looked at before anything is written there, in
/// the one place for every program that keeps its data there: it belongs to another user, others
/// share it, another user may write in a folder on the way to it, or one of `names` cannot be used
/// (see FirstUnusable). The data folder is closed to others first where they may write in it, so
/// that what they left is seen and nothing comes after the look. Nothing when it can be used, or
/// when it is not there yet.
std::optional<Unusable> DataFolderUnusable(const QString& dataDir, const DataNames& names);

} // namespace StoreNames
} // namespace zemko
