/*
 * Turns a bounded value into a fraction, and sizes a bar from it whenever the value, the bounds or
 * the bar's shape change.
 */
#include "framework/core/scene/progressor.h"

#include "framework/core/scene/game_object_ext.h"
#include "platform/engine/scene/property.h"

namespace zemko {

void Progressor::SetValue(float newValue) {
    // The value is stored as given and clamped on reading, so it may be set before its bounds.
    SetProperty(this, value, newValue, &Progressor::changed);
}

float Progressor::Progress() const {
    // Bounds that are equal or crossed give 0, which also avoids a division by zero.
    return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
}

void OptimizedProgressTargetImage::OnCreate() {
    const auto* progressor = GameObjectExt::FindInParents<Progressor>(this);
    if (!progressor)
        return;
    const auto update = [this, progressor] { UpdateTarget(*progressor); };
    connect(progressor, &Progressor::changed, this, update);
    // The progressor is the context here, so the captured pointer is not used after it is gone.
    connect(this, &OptimizedProgressTargetImage::shapeChanged, progressor, update);
    update();
}

void OptimizedProgressTargetImage::UpdateTarget(const Progressor& progressor) {
    if (!slideImage)
        return;
    const bool inverse = targetProgress == TargetProgress::InverseProgress;
    const float length =
        (inverse ? progressor.InverseProgress() : progressor.Progress()) * maxLength;
    // With thickness 20 and `minLength` 40, a bar of length 10 is 5 thick.
    slideImage->setSize({length, length < minLength ? thickness * length / minLength : thickness});
}

} // namespace zemko
