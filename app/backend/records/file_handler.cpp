#include "app/backend/records/file_handler.h"

#include "framework/core/util/texture_2d_ext.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/engine/background.h"

#include <QDir>

namespace vela::FileHandler {

QString EncodeName(const QString& name) {
    QString encoded;
    for (const QChar unit : name) {
        const bool unsafe =
            unit == '/' || unit == '\\' || unit == '%' || unit.category() == QChar::Other_Control;
        encoded += unsafe ? QString::fromLatin1(QUrl::toPercentEncoding(unit)) : unit;
    }
    return encoded;
}

QString pathTexture() {
    return Runtime::Current().DataPath("CreatureSavedImages");
}

QString PathOf(const QString& name) {
    return pathTexture() + '/' + EncodeName(name) + ".txt";
}

void CheckFileSaveFolder() {
    if (!QDir().mkpath(pathTexture()))
        throw Error("Cannot create " + pathTexture());
}

Task<> SaveImage(QImage texture, const QString& name) {
    return RunInBackground([texture, path = PathOf(name)] {
        if (!QFile::exists(path))
            Files::Write(path, Texture2DExt::EncodeToPng(texture));
    });
}

std::optional<QByteArray> GetBytes(const QString& name) {
    const QString path = PathOf(name);
    return QFile::exists(path) ? std::optional(Files::Read(path)) : std::nullopt;
}

} // namespace vela::FileHandler
