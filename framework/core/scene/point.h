#pragma once

#include "platform/engine/scene/component.h"

#include <QVector3D>

namespace zemko {

/// Marks a place in a layout, for things to start from or fly to.
class Point : public Component {
    Q_OBJECT
    // "point" is a value type there.
    QML_NAMED_ELEMENT(ScenePoint)
    Q_PROPERTY(bool useNoise MEMBER useNoise)
    Q_PROPERTY(float noiseRadius MEMBER noiseRadius)
    Q_PROPERTY(bool noiseX MEMBER noiseX)
    Q_PROPERTY(bool noiseY MEMBER noiseY)
    Q_PROPERTY(bool noiseZ MEMBER noiseZ)

public:
    /// Its centre in the scene and its z, each scattered anew when it has noise.
    QVector3D GetPosition() const;
    float Distance(const Point& other) const { return Place().distanceToPoint(other.Place()); }

private:
    QVector3D Place() const;

    bool useNoise = false;
    float noiseRadius = 0;
    bool noiseX = false;
    bool noiseY = false;
    bool noiseZ = false;
};

/// Turns itself each frame. A camera is any item; the main camera is the stage.
class CameraFacingBillboard : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// On: it stands as upright as the camera does. Off: its top points at the camera's centre.
    Q_PROPERTY(bool selfFacing MEMBER selfFacing)
    Q_PROPERTY(QQuickItem* camera READ Camera WRITE SetCamera)

public:
    QQuickItem* Camera() const;
    void SetCamera(QQuickItem* item) { camera = item; }

protected:
    void OnCreate() override { SetUpdating(true); }
    void OnFrame() override;

private:
    bool selfFacing = false;
    QPointer<QQuickItem> camera;
};

} // namespace zemko
