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

/// Lowers the drawn resolution a little on screens that are wider than the design.
class RenderScaler : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF designSize MEMBER designSize)

public:
    /// From 0.88 to 1.
    float CalculateRenderScale() const;

protected:
    void OnFirstFrame() override;

private:
    QSizeF designSize{750, 1334};
};

} // namespace zemko
