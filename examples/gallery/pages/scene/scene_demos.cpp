/*
 * Drives the scene demos: touch events passed on as signals, pooled copies thrown between two
 * points, a simulated safe area and a list of random names. The overrides of OnCreate run the base
 * version first and then add their own connections.
 */
#include "examples/gallery/pages/scene/scene_demos.h"

#include "framework/core/scene/motion_ext.h"
#include "framework/core/scene/pool_system.h"
#include "framework/core/util/helper.h"
#include "platform/ports/device/display.h"

namespace vela {

using namespace zemko;

void TouchDemo::OnCreate() {
    TouchHandler::OnCreate();
    onTouchBegan.Add(this, [this](const TouchData&) { emit began(); });
    onTouchMoved.Add(this, [this](const TouchData& touch) { emit moved(touch.deltaTranslation); });
    onTouchEnded.Add(this, [this](const TouchData&) { emit ended(); });
}

void PoolDemo::Throw() {
    Fly();
}

Routine PoolDemo::Fly() {
    constexpr double kSeconds = 0.8;
    QQuickItem* copy = PoolSystem::RequireObject(unit);
    copy->setParentItem(this);
    // Mapped to this item, the copy's new parent, and shifted to centre it: a 40 by 40 copy aimed
    // at (100, 50) is placed at (80, 30).
    copy->setPosition(mapFromScene(from->GetPosition().toPointF()) - copy->boundingRect().center());
    Tween jump = PathTweenExt::DOJump3D(copy, to->GetPosition().toPointF(), 70, kSeconds);
    co_await Delay(kSeconds);
    // The tween must end before the copy returns to the pool, or it could still move the copy in
    // its next throw.
    jump.Kill();
    PoolSystem::ReturnObject(copy);
    emit landed();
}

void SafeAreaDemo::OnCreate() {
    SafeArea::OnCreate();
    connect(this, &SafeAreaDemo::notchedChanged, this, &SafeAreaDemo::Simulate);
    // When the base class applies its own area, the simulated one is put back over it.
    connect(this, &SafeArea::applied, this, &SafeAreaDemo::Simulate);
    Simulate();
}

void SafeAreaDemo::Simulate() {
    const QSizeF screen = Display::Ins().ScreenSize();
    // On a screen 1000 high, the notch takes 60 at the top and the home bar 90 at the bottom,
    // which leaves 850.
    ApplySafeArea(notched
                      ? QRectF(0, 0.06 * screen.height(), screen.width(), 0.85 * screen.height())
                      : QRectF({}, screen));
    onApplied();
}

void ListDemo::ShowNames(int count) {
    Guarded([&] {
        // Sized up front, because generate only overwrites elements that exist.
        std::vector<QString> names(count);
        std::ranges::generate(names, FakeName::RandomName);
        SetList(std::move(names));
    });
}

} // namespace vela
