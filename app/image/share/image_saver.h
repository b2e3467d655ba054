#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/task.h"

#include <QImage>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vela {

enum class FormatImageSaver : qint32 { png, jpg, jpeg };
BOOST_DESCRIBE_ENUM(FormatImageSaver, png, jpg, jpeg)

/// Saves pictures into the album named after the app, in the desktop's Pictures folder, with the
/// modes that the user's umask gives.
namespace ImageSaver {

using Done = std::function<void(bool success, const QString& path)>;

QString AlbumPath();
/// A name that is blank becomes a new GUID. `done` gets the file's path.
Task<> SaveImage(Done done, QImage sprite, FormatImageSaver format, QString name);

} // namespace ImageSaver

/// Hands a picture to the share sheet as a PNG file in the app's cache folder.
namespace ShareImage {

QString CachePath();
Task<> Share(QImage sprite, QString subject, QString text);
/// The same with a picture of the window at the end of this frame.
Task<> ShareScreenShot(QString subject, QString text);

} // namespace ShareImage

/// What the save and share buttons of a picture do. The picture is `sprite`, or the file at
/// `file`, which is read only when asked for.
class PictureButtons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage sprite MEMBER sprite NOTIFY changed)
    Q_PROPERTY(QUrl file MEMBER file NOTIFY changed)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(QString text MEMBER text)

public:
    Q_INVOKABLE void Save();
    Q_INVOKABLE void Share();
    Q_INVOKABLE void ShareScreen();

signals:
    void changed();

private:
    Task<QImage> Picture() const;
    Task<> SaveNow();
    Task<> ShareNow();

    QImage sprite;
    QUrl file;
    QString subject = "Zemkos";
    QString text = "VelaAI Image";
};

} // namespace vela
