#pragma once

#include "platform/engine/task.h"

#include <QImage>

class QQuickItem;

/// Pictures to and from files, addresses and the screen. Coding runs off the main thread. A file
/// name begins with "/" and is taken inside the data folder; file failures are thrown by the task.
namespace zemko::Texture2DExt {

/// What an item in a window draws. Null when it cannot be drawn.
Task<QImage> ToTexture(QQuickItem* target, QImage::Format format = QImage::Format_ARGB32);
/// `image` with what the item draws painted over it, from its top left corner.
Task<QImage> Apply(QQuickItem* target, QImage image);

Task<> WriteToFile(QImage image, const QString& fileName);
/// The same beside the program.
Task<> SaveToAsset(QImage image, const QString& fileName);
Task<QImage> CreateFromFile(const QString& fileName);

/// Null for any failure, and for an address that is not http(s). Never throws.
Task<QImage> CreateFromURL(QString address);

/// Null when the bytes are no picture.
Task<QImage> Decode(QByteArray bytes);
/// The picture in the user's own file at `path`, read and decoded on a worker, straight from the
/// file and never more than Files::kMostPictureBytes of it. Null when it holds no picture, and
/// when it is not read (see Files::OpenToRead), which is logged.
Task<QImage> DecodeFile(QString path);
/// The same where it is called. It blocks, so call it inside RunInBackground().
QImage ReadPicture(const QString& path, const QByteArray& format = {});
/// PNG bytes. It blocks, so call it inside RunInBackground().
QByteArray EncodeToPng(const QImage& image);

/// The whole image in the form that is quickest to draw, ready for a Picture.
QImage CreateSprite(const QImage& image);

} // namespace zemko::Texture2DExt
