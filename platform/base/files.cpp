#include "platform/base/files.h"

#include "platform/base/error.h"

#include <QDir>
#include <QSaveFile>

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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

} // namespace zemko::Files
