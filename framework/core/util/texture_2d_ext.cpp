/*
 * Moves pictures between screen items, files, web addresses and memory. File access, decoding and
 * PNG encoding go through RunInBackground(), while grabbing an item waits for a signal that the
 * clock turns into a finished task. The blocking helpers at the end do the work for the tasks
 * above them.
 */
#include "framework/core/util/texture_2d_ext.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/engine/background.h"
#include "platform/engine/net/web_request.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQuickItem>
#include <QQuickItemGrabResult>

namespace zemko::Texture2DExt {
namespace {

Task<> WritePng(QImage image, QString path) {
    // Encoding comes before the write, so a picture that cannot be encoded throws before
    // Files::Write() is called.
    return RunInBackground([image, path] { Files::Write(path, EncodeToPng(image)); });
}

} // namespace

Task<QImage> ToTexture(QQuickItem* target, QImage::Format format) {
    // grabToImage() can return null too, so the one check below covers both cases.
    const auto grab = target->window() ? target->grabToImage() : nullptr;
    if (!grab)
        co_return {};
    const Deferred<> ready;
    // Resolving is posted to the clock, so it does not run inside the signal's own emission.
    QObject::connect(grab.get(), &QQuickItemGrabResult::ready, target,
                     [ready] { Clock::Ins().Post([ready] { ready.Resolve(); }); });
    co_await ready.GetTask();
    // The coroutine still holds `grab` here, which keeps the result and its image alive across the
    // wait.
    co_return grab->image().convertToFormat(format);
}

Task<QImage> Apply(QQuickItem* target, QImage image) {
    const QImage drawn = co_await ToTexture(target);
    // The temporary painter ends with this statement, before the image is returned. A null `drawn`
    // paints nothing and leaves the image as it was.
    QPainter(&image).drawImage(0, 0, drawn);
    co_return image;
}

Task<> WriteToFile(QImage image, const QString& fileName) {
    return WritePng(std::move(image), Runtime::Current().Options().dataDir + fileName);
}

Task<> SaveToAsset(QImage image, const QString& fileName) {
    return WritePng(std::move(image), QCoreApplication::applicationDirPath() + fileName);
}

Task<QImage> CreateFromFile(const QString& fileName) {
    // The path is built before the worker starts, so the lambda holds no reference to `fileName`.
    // Unlike in ReadPicture(), a failed open is thrown.
    return RunInBackground([path = Runtime::Current().Options().dataDir + fileName] {
        QFile file;
        Files::OpenToRead(file, path, Files::kMostPictureBytes);
        return QImageReader(&file).read();
    });
}

Task<QImage> CreateFromURL(QString address) {
    const HttpResponse response = co_await Fetch(HttpRequest::Get(std::move(address)));
    if (!response.Succeeded())
        co_return {};
    co_return co_await Decode(response.body);
}

Task<QImage> Decode(QByteArray bytes) {
    return RunInBackground([bytes] { return QImage::fromData(bytes); });
}

Task<QImage> DecodeFile(QString path) {
    return RunInBackground([path] { return ReadPicture(path); });
}

QImage ReadPicture(const QString& path, const QByteArray& format) {
    QFile file;
    try {
        Files::OpenToRead(file, path, Files::kMostPictureBytes);
    } catch (const Error&) {
        return {};
    }
    QImageReader reader(&file, format);
    // Applies the orientation stored in the picture, which a reader ignores by default.
    reader.setAutoTransform(true);
    return reader.read();
}

QByteArray EncodeToPng(const QImage& image) {
    QBuffer buffer;
    if (!image.save(&buffer, "PNG"))
        throw Error("The picture cannot be encoded");
    return buffer.data();
}

QImage CreateSprite(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace zemko::Texture2DExt
