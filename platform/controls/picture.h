#pragma once

#include "platform/engine/scene/component.h"

#include <QImage>

namespace zemko {

/// A picture with rounded corners, from a local `source` or from an `image`. It is decoded and
/// scaled to its shown size off the main thread, and needs no shader. It never uses the network.
class Picture : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(QImage image MEMBER image NOTIFY imageChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY radiusChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY fillModeChanged)
    Q_PROPERTY(Status status READ CurrentStatus NOTIFY statusChanged)
    /// Where the picture is drawn inside the item, once it is shown; with `Fit` it may be smaller.
    Q_PROPERTY(QRectF paintedRect READ PaintedRect NOTIFY paintedRectChanged)

public:
    enum FillMode { Crop, Fit };
    Q_ENUM(FillMode)
    enum Status { Empty, Loading, Ready, Failed };
    Q_ENUM(Status)

    struct Rendered;

    Picture();

    Status CurrentStatus() const { return status; }
    QRectF PaintedRect() const { return paintedRect; }

signals:
    void sourceChanged();
    void imageChanged();
    void radiusChanged();
    void fillModeChanged();
    void statusChanged();
    void paintedRectChanged();

protected:
    void OnEnable() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    void OnContentChanged();
    void Invalidate();
    Task<> Render();
    void Show(const Rendered& rendered, Status newStatus);

    QUrl source;
    QImage image;
    qreal radius = 0;
    FillMode fillMode = Crop;
    Status status = Empty;

    QImage shown;
    QRectF paintedRect;
    Task<> rendering;
    bool outdated = false;
    bool textureOutdated = false;
};

} // namespace zemko
