#include "platform/base/data_names.h"

#include "platform/base/files.h"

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
    if ((kind == DataName::Kind::Lock || kind == DataName::Kind::Database) &&
        ::lstat(QFile::encodeName(path).constData(), &found) == 0 && S_ISDIR(found.st_mode))
        return path + " is a folder, not a file";
    return {};
}

namespace {

bool OpenToOthersWrites(const QString& path) {
    struct stat found {};
    return ::stat(QFile::encodeName(path).constData(), &found) == 0 &&
           (found.st_mode & (S_IWGRP | S_IWOTH));
}

} // namespace

std::optional<Unusable> FirstUnusable(const QString& root, const DataNames& names) {
    for (const DataName& name : names) {
        const QString path = root + '/' + name.name;
        if (const QString why = WhyNotUsable(path, name.kind); !why.isEmpty())
            return Unusable{path, why,
                            Files::WhyNotOwn(path).isEmpty() ? Unusable::Is::AFolderInTheWay
                                                             : Unusable::Is::NotOwn};
        if (QFileInfo(path).isDir() && OpenToOthersWrites(path) && !Files::KeepPrivate(path))
            return Unusable{
                path, QString("Others may write in %1, and it cannot be closed to them").arg(path),
                Unusable::Is::OpenToOthers};
    }
    return std::nullopt;
}

} // namespace zemko::StoreNames
