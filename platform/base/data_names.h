#pragma once

#include <QList>
#include <QString>

namespace zemko {

/// One name that a store, or the library that it writes with, makes in the data folder, and what
/// may stand there. The store opens only these, the start looks at each of them before anything
/// is written, and the tests put something at each.
struct DataName {
    enum class Kind {
        File,
        Folder,
        /// A lock, which its library makes, reads and removes as a file: a folder there holds
        /// the lock for good.
        Lock,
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
/// not the user's own (see Files::WhyNotOwn), or a folder stands at a lock. Empty when it can be,
/// or when nothing is there.
QString WhyNotUsable(const QString& path, DataName::Kind kind);

} // namespace StoreNames
} // namespace zemko
