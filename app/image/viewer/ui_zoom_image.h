#pragma once

#include "app/backend/namespace.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vela {

/// The scale of a picture that two fingers or the wheel zoom, between `minScale` and `maxScale`.
class UIZoomImage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal scale READ Scale NOTIFY scaleChanged)
    Q_PROPERTY(qreal minScale MEMBER minScale)
    Q_PROPERTY(qreal maxScale MEMBER maxScale)
    /// A surrounding view may scroll while fewer than two fingers are down.
    Q_PROPERTY(bool pinching READ IsPinching NOTIFY pinchingChanged)

public:
    /// The distance between the two fingers; `began` when one of them has just come down.
    Q_INVOKABLE void Pinch(qreal distance, bool began);
    Q_INVOKABLE void EndPinch();
    /// One step is one notch of the wheel; up zooms in.
    Q_INVOKABLE void Wheel(qreal steps);
    /// The same, over a view that shows the picture `view` wide at scale 1, centred while it is
    /// smaller, and scrolled to `position`. Gives the view's new position, which keeps the spot
    /// of the picture under `pointer` (in the view) under it.
    Q_INVOKABLE QPointF WheelAt(qreal steps, QPointF pointer, QPointF position, QSizeF view);
    Q_INVOKABLE void ResetImage();

    qreal Scale() const { return scale; }
    bool IsPinching() const { return initialDistance > 0; }

    qreal maxScale = 2;
    qreal minScale = 0.5;

signals:
    void scaleChanged();
    void pinchingChanged();

private:
    void SetScale(qreal value);

    qreal scale = 1;
    qreal initialDistance = 0;
    qreal initialScale = 1;
};

} // namespace vela
