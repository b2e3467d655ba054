#pragma once

#include "platform/engine/scene/component.h"

namespace zemko {

/// How much smaller than the device's screen the app is drawn.
namespace ScreenScale {

/// 1 unless LowerTo() has lowered the resolution.
float ScaleFactor();
/// Lowers the resolution of a screen that is denser than `targetDPI`.
void LowerTo(int targetDPI);

} // namespace ScreenScale

/// Lowers the drawn resolution a little on screens that are wider than the design, once, when it
/// starts. The screen is drawn at its full resolution again when it goes.
class RenderScaler : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF designSize MEMBER designSize)
    /// The scale it has set; 1 before it starts.
    Q_PROPERTY(float renderScale MEMBER renderScale NOTIFY applied)

public:
    /// From 0.88 to 1.
    float CalculateRenderScale() const;

signals:
    void applied();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    QSizeF designSize{750, 1334};
    float renderScale = 1;
    bool started = false;
};

} // namespace zemko
