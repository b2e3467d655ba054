/*
 * Gives the scene position of a marker, with optional random scatter, and turns billboards towards
 * a camera item frame by frame. The noise goes on top of the plain place, which distances between
 * markers use without it.
 */
#include "framework/core/scene/point.h"

#include "platform/engine/scene/stage.h"

#include <QLineF>

namespace zemko {

QVector3D Point::Place() const {
    return {QVector2D(mapToScene(boundingRect().center())), float(z())};
}

QVector3D Point::GetPosition() const {
    const auto noise = [this](bool onAxis) {
        return useNoise && onAxis ? SharedRandom().Float(-noiseRadius, noiseRadius) : 0;
    };
    return Place() + QVector3D{noise(noiseX), noise(noiseY), noise(noiseZ)};
}

QQuickItem* CameraFacingBillboard::Camera() const {
    return camera ? camera.data() : Stage::Ins().Root();
}

void CameraFacingBillboard::OnFrame() {
    if (!parentItem())
        return;
    const auto fromCamera = [this](QPointF point) {
        return parentItem()->mapFromItem(Camera(), point);
    };
    // The line shows where the item's top should point, in its parent's coordinates. Straight up
    // has angle 90 and gives rotation 0; to the right has angle 0 and gives 90. When both ends
    // coincide, the rotation stays as it was.
    const QLineF up = selfFacing ? QLineF(fromCamera({0, 1}), fromCamera({0, 0}))
                                 : QLineF(position() + boundingRect().center(),
                                          fromCamera(Camera()->boundingRect().center()));
    // A line's angle runs anticlockwise from the right; a rotation, clockwise from upright.
    if (!up.isNull())
        setRotation(std::remainder(90 - up.angle(), 360));
}

} // namespace zemko
