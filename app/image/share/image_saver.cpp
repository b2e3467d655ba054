/*
 * Writes pictures to the user's album or to a cache file for the share sheet, and gives a
 * picture's buttons both actions. Encoding and file writing run in the background, while messages
 * are shown after the await. SaveImage reports through its callback, whereas ShareImage shows its
 * own messages. PictureButtons first resolves its picture, from memory or from a file, and then
 * hands it to one of the two.
 */
#include "app/image/share/image_saver.h"

#include "app/common/dialogs/mini_notification_popup.h"
#include "framework/core/util/texture_2d_ext.h"
#include "platform/base/files.h"
#include "platform/engine/background.h"
#include "platform/engine/scene/stage.h"
#include "platform/ports/device/share_sheet.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUuid>

namespace vela {
namespace {

QString NewName() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/// A folder of the user's, made when it is missing: of the data folder where the user chose it.
QString FolderFor(QStandardPaths::StandardLocation location, const QString& inDataFolder) {
    const Runtime& runtime = Runtime::Current();
    // With a custom data folder, the files stay inside it instead of going to the desktop's
    // standard location.
    if (runtime.Options().customDataDir)
        return Files::OwnFolder(runtime.Options().dataDir, inDataFolder);
    return QStandardPaths::writableLocation(location);
}

// Both jpg and jpeg take the JPEG path and differ only in the file's extension. The conversion to
// RGB32 drops the alpha channel, which JPEG cannot hold. A failed encoding throws, so SaveImage
// reports it like a failed write.
QByteArray Encode(const QImage& image, FormatImageSaver format) {
    if (format == FormatImageSaver::png)
        return Texture2DExt::EncodeToPng(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 75))
        throw Error("The picture cannot be encoded");
    return bytes;
}

} // namespace

QString ImageSaver::AlbumPath() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + '/' +
           QGuiApplication::applicationDisplayName();
}

Task<> ImageSaver::SaveImage(Done done, QImage sprite, FormatImageSaver format, QString name) {
    // Only the test strips the spaces: "my cat" is kept as it is, while "   " is replaced by a new
    // GUID.
    if (name.simplified().remove(' ').isEmpty())
        name = NewName();
    const QString extension = QString::fromLatin1(boost::describe::enum_to_string(format, "png"));
    const QString album = AlbumPath();
    const QString path = album + '/' + name + '.' + extension;
    bool saved = true;
    try {
        // The app makes its files for its user alone; a saved picture, and the folders made for
        // it, are the user's to open anywhere, as any other picture they keep.
        const Files::PrivateCreation& usual = Runtime::Current().Creation();
        // The modes are read before the work leaves this thread and are copied into the lambda,
        // along with all else it needs.
        co_await RunInBackground([sprite, format, album, path, folderMode = usual.UsualFolderMode(),
                                  fileMode = usual.UsualFileMode()] {
            const QByteArray bytes = Encode(sprite, format);
            Files::MakeFolders(album, folderMode);
            Files::Write(path, bytes);
            // Comes after the write, because the file must exist before its mode can be changed.
            QFile::setPermissions(path, fileMode);
        });
    } catch (const std::exception& error) {
        Log::Warning(QString::fromUtf8(error.what()));
        saved = false;
    }
    Log::Info(saved ? "Image saved to gallery!" : "Failed to save image to gallery");
    // Runs after a failure too, with the path that was meant to be written; an empty callback is
    // allowed.
    if (done)
        done(saved, path);
}

QString ShareImage::CachePath() {
    return FolderFor(QStandardPaths::CacheLocation, "cache");
}

Task<> ShareImage::Share(QImage sprite, QString subject, QString text) {
    co_await EndOfFrame();
    QString path;
    try {
        // A fresh name for each share keeps a later one from overwriting a file that another app
        // may still be reading.
        path = CachePath() + '/' + NewName() + ".png";
        co_await RunInBackground(
            [sprite, path] { Files::Write(path, Texture2DExt::EncodeToPng(sprite)); });
    } catch (const std::exception& error) {
        Log::Warning(QString::fromUtf8(error.what()));
        MiniNotificationPopup::Show(qtTrId("TXT_IMAGE_NOT_SHARED"));
        co_return;
    }
    // The subject becomes the first line of the text, as in "Zemkos\nVelaAI Image" with the
    // default values. Results other than Shared and NotShared bring up no message.
    const ShareReport report = co_await ShareSheet::Ins().Share(
        {.text = subject + '\n' + text, .url = QUrl::fromLocalFile(path).toString(), .target = {}});
    if (report.result == ShareResult::Shared)
        MiniNotificationPopup::Show(qtTrId("TXT_IMAGE_SHARED"));
    else if (report.result == ShareResult::NotShared)
        MiniNotificationPopup::Show(qtTrId("TXT_IMAGE_NOT_SHARED"));
}

Task<> ShareImage::ShareScreenShot(QString subject, QString text) {
    co_await EndOfFrame();
    // The whole window, as the user sees it now.
    QQuickWindow* window = Stage::Ins().Window();
    // A missing window gives a null image, so it ends in the same failure branch as a grab that
    // failed.
    const QImage shot =
        window ? window->grabWindow().convertToFormat(QImage::Format_RGB888) : QImage();
    if (shot.isNull()) {
        Log::Warning("The screen cannot be read");
        MiniNotificationPopup::Show(qtTrId("TXT_IMAGE_NOT_SHARED"));
        co_return;
    }
    co_await Share(shot, subject, text);
}

void PictureButtons::ShareScreen() {
    ShareImage::ShareScreenShot(subject, text);
}

void PictureButtons::Save() {
    SaveNow();
}

void PictureButtons::Share() {
    ShareNow();
}

// The picture in memory wins over the file. An empty or remote address gives a null image, which
// both callers check before they go on.
Task<QImage> PictureButtons::Picture() const {
    if (!sprite.isNull())
        co_return sprite;
    if (!file.isLocalFile())
        co_return QImage();
    co_return co_await Texture2DExt::DecodeFile(file.toLocalFile());
}

Task<> PictureButtons::SaveNow() {
    const QImage picture = co_await Picture();
    if (picture.isNull()) {
        Log::Warning("There is no picture to save");
        co_return;
    }
    co_await ImageSaver::SaveImage(
        [](bool success, const QString& path) {
            if (success)
                MiniNotificationPopup::Show(3, qtTrId("TXT_IMAGE_SAVED").arg(path));
            else
                MiniNotificationPopup::Show(2, qtTrId("TXT_IMAGE_SAVE_FAILED"));
        },
        picture, FormatImageSaver::png, {});
}

Task<> PictureButtons::ShareNow() {
    const QImage picture = co_await Picture();
    if (picture.isNull()) {
        MiniNotificationPopup::Show(qtTrId("TXT_IMAGE_ERROR"));
        co_return;
    }
    co_await ShareImage::Share(picture, subject, text);
}

} // namespace vela
