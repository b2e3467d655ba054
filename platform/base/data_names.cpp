#include "platform/base/data_names.h"

#include "platform/base/files.h"

#include <sys/stat.h>

namespace zemko::StoreNames {

DataNames File(const QString& name) {
    return {{name, DataName::Kind::File}};
}

DataNames Folder(const QString& name) {
    return {{name, DataName::Kind::Folder}};
}

DataNames Database(const QString& name) {
    return {{name}, {name + "-journal"}, {name + "-wal"}, {name + "-shm"}};
}

DataNames Lock(const QString& name) {
    return {{name, DataName::Kind::Lock}, {name + ".rmlock", DataName::Kind::Lock}};
}

DataNames Settings(const QString& name) {
    return File(name) + Lock(name + ".lock");
}

DataNames Within(const QString& folder, const DataNames& names) {
    DataNames within = Folder(folder);
    for (const DataName& name : names)
        within.append({folder + '/' + name.name, name.kind});
    return within;
}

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
    struct stat found {};
    if (kind == DataName::Kind::Lock && ::lstat(QFile::encodeName(path).constData(), &found) == 0 &&
        S_ISDIR(found.st_mode))
        return path + " is a folder, not a file";
    return {};
}

} // namespace zemko::StoreNames
