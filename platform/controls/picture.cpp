#include "platform/controls/picture.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/background.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene/property.h"

#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>

namespace zemko {

/// The pixels at the item's size, and where in them the picture lies.
struct Picture::Rendered {
    QImage pixels;
    QRect place;
};

namespace {

/// Rendered built-in pictures, so that an avatar shows at once in every row of a list.
struct RenderCache : Service<RenderCache> {
    QCache<QString, Picture::Rendered> images{8 << 20};
};

struct RenderJob {
    QString path;
    QImage image;
    QSize size;
    qreal radius = 0;
    Qt::AspectRatioMode aspect = Qt::KeepAspectRatio;
    /// Whether the file lies in the data folder, where only the user's own is read; elsewhere the
    /// picture is one the user has, such as a photo in their Pictures folder, which may be a link.
    bool appsOwn = true;

    /// Empty for pictures that may change.
    QString CacheKey() const {
        if (!path.startsWith(':') || !image.isNull())
            return {};
        return QString("%1x%2 %3 %4 ")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(radius)
                   .arg(aspect) +
               path;
    }

    QImage Scaled() const {
        if (!image.isNull())
            return image.scaled(size, aspect, Qt::SmoothTransformation);
        if (path.isEmpty())
            return {};
        // A file on the disk is never more than a picture's bytes, nor anything that would wait,
        // such as a FIFO; in the data folder it is only the user's own, as Files::Read opens it.
        // It is decoded from the file, not from a copy of it.
        QFile file;
        // A resource is the program's own.
        if (path.startsWith(':')) {
            file.setFileName(path);
        } else {
            try {
                if (appsOwn)
                    Files::OpenToRead(file, path, Files::kMostPictureBytes);
                else
                    Files::OpenChosen(file, path, Files::kMostPictureBytes);
            } catch (const Error&) {
                return {};
            }
        }
        QImageReader reader(&file, path.endsWith(".svg") ? "svg" : QByteArray());
        reader.setScaledSize(reader.size().scaled(size, aspect));
        return reader.read();
    }

    Picture::Rendered operator()() const {
        const QImage scaled = Scaled();
        if (scaled.isNull())
            return {};
        QImage result(size, QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        const QRect place(QPoint(size.width() - scaled.width(), size.height() - scaled.height()) /
                              2,
                          scaled.size());
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(scaled);
        painter.setBrushOrigin(place.topLeft());
        painter.drawRoundedRect(place & result.rect(), radius, radius);
        return {result, place & result.rect()};
    }
};

} // namespace

Picture::Picture() {
    setFlag(ItemHasContents);
    connect(this, &Picture::sourceChanged, this, &Picture::OnContentChanged);
    connect(this, &Picture::imageChanged, this, &Picture::OnContentChanged);
    connect(this, &Picture::radiusChanged, this, &Picture::Invalidate);
    connect(this, &Picture::fillModeChanged, this, &Picture::Invalidate);
}

void Picture::OnEnable() {
    if (outdated)
        Invalidate();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    Component::geometryChange(now, before);
    if (now.size() != before.size())
        Invalidate();
}

void Picture::OnContentChanged() {
    rendering.Cancel();
    Show({}, source.isEmpty() && image.isNull() ? Empty : Loading);
    Invalidate();
}

void Picture::Invalidate() {
    outdated = true;
    if (IsActive() && status != Empty && !rendering.IsRunning())
        rendering = Render();
}

// While the item is being resized, one job runs at a time and the last result is stretched.
Task<> Picture::Render() {
    while (std::exchange(outdated, false)) {
        const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
        const QString path = QQmlFile::urlToLocalFileOrQrc(source);
        const RenderJob job{path,
                            image,
                            (size() * ratio).toSize(),
                            radius * ratio,
                            fillMode == Crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                            Files::IsWithin(path, Runtime::Current().Options().dataDir)};
        if (job.size.isEmpty())
            co_return;

        const QString key = job.CacheKey();
        if (const Rendered* cached = RenderCache::Ins().images.object(key)) {
            Show(*cached, Ready);
            continue;
        }
        const Rendered rendered = co_await RunInBackground(job);
        if (!key.isEmpty() && !rendered.pixels.isNull())
            RenderCache::Ins().images.insert(key, new Rendered(rendered),
                                             rendered.pixels.sizeInBytes());
        Show(rendered, rendered.pixels.isNull() ? Failed : Ready);
    }
}

void Picture::Show(const Rendered& rendered, Status newStatus) {
    shown = rendered.pixels;
    textureOutdated = true;
    update();
    const qreal ratio = shown.isNull() ? 1 : width() > 0 ? shown.width() / width() : 1;
    const QRectF place = QRectF(rendered.place.topLeft() / ratio, rendered.place.size() / ratio);
    SetProperty(this, paintedRect, place, &Picture::paintedRectChanged);
    SetProperty(this, status, newStatus, &Picture::statusChanged);
}

QSGNode* Picture::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(previous);
    if (std::exchange(textureOutdated, false) || shown.isNull())
        delete std::exchange(node, nullptr);
    if (shown.isNull())
        return nullptr;
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(shown));
        node->setSourceRect(shown.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(boundingRect());
    return node;
}

} // namespace zemko
