/*
 * Takes the pixel ratio from the stage's window, or 1 without a window.
 */
#include "platform/ports/device/display.h"

#include "platform/engine/scene/stage.h"

namespace zemko {

qreal Display::PixelRatio() {
    const QQuickWindow* window = Stage::Ins().Window();
    return window ? window->devicePixelRatio() : 1;
}

} // namespace zemko
