#include "app/backend/records/file_handler.h"

#include "framework/core/util/texture_2d_ext.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/engine/background.h"

#include <QFile>
#include <QImageReader>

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
    return Runtime::Current().DataPath(kFolder);
}

QString PathOf(const QString& name) {
    return pathTexture() + '/' + EncodeName(name) + ".txt";
}

void CheckFileSaveFolder() {
    Files::OwnFolder(Runtime::Current().Options().dataDir, kFolder);
}

namespace {

/// Whether the user's own file at `path` holds a picture, read without waiting on what is not a
/// file.
bool HoldsAPicture(const QString& path) {
    if (!Files::Exists(path) || !Files::WhyNotOwn(path).isEmpty())
        return false;
    QFile file;
    try {
        Files::OpenToRead(file, path, Files::kMostPictureBytes);
    } catch (const Error&) {
        return false;
    }
    return QImageReader(&file).canRead();
}

} // namespace

Task<> SaveImage(QImage texture, const QString& name) {
    // A link put at the folder while the app runs is not written through.
    return RunInBackground(
        [texture, root = Runtime::Current().Options().dataDir, file = EncodeName(name) + ".txt"] {
            const QString path = Files::OwnFolder(root, kFolder) + '/' + file;
            // A picture that is there already is kept. What else is there is written over where
            // it is the user's own file; anything else (a link, a FIFO, another's file) is left
            // as it is, and Files::Write says why.
            if (!HoldsAPicture(path))
                Files::Write(path, Texture2DExt::EncodeToPng(texture));
        });
}

std::optional<QByteArray> GetBytes(const QString& name) {
    const QString path = PathOf(name);
    return QFile::exists(path) ? std::optional(Files::Read(path, Files::kMostPictureBytes))
                               : std::nullopt;
}

} // namespace vela::FileHandler
