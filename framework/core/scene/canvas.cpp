/*
 * Scales design lengths to the current stage: at 540 wide, a length of 100 becomes 50.
 */
#include "framework/core/scene/canvas.h"

#include "platform/engine/scene/stage.h"

namespace zemko::Canvas {

qreal FromDesign(qreal length) {
    return length * Stage::Ins().Root()->width() / kDesignWidth;
}

QPointF FromDesign(QPointF offset) {
    return FlipY(offset) * FromDesign(1);
}

} // namespace zemko::Canvas
