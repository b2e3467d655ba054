/*
 * Plays a collect effect: units spread out from this item, fly to a target and make it bump.
 * Collect creates the units and hands each to Spread, which the drop and explosion variants
 * define. Both chain into FlyToTarget, and its end calls Land, which returns the unit to the pool
 * and reports progress. The units are children of this item, so paths are worked out in its
 * coordinates.
 */
#include "framework/ui/collect/anim_config.h"

#include "framework/core/scene/canvas.h"
#include "framework/core/scene/pool_system.h"

#include <numbers>

namespace zemko {

void AnimConfig::Collect(qint64 amount) {
    // Points are kept between runs only if cachePoint is set; otherwise each call makes a new set.
    if (!cachePoint || Points.empty())
        GeneratePoints();
    if (amount <= 0)
        return;
    count = 0;
    // The amount only sets how many units fly, up to the cap: with maxUnit 20, an amount of 3
    // gives 3 units and 5000 gives 20.
    MaxUnit = static_cast<int>(std::min<qint64>(amount, maxUnit));
    for (int index = 0; index < MaxUnit; ++index) {
        QQuickItem* unit = CreateUnit();
        unit->setParentItem(this);
        // Puts the middle of the unit, not its corner, on this item's origin.
        unit->setPosition(-unit->boundingRect().center());
        Spread(unit, index);
    }
}

void AnimConfig::OnCreate() {
    if (!target)
        throw Error("A collect animation needs a target");
    // Taken once as the resting scale, so that bumps do not build on a scale they have changed
    // themselves.
    targetScale = target->scale();
}

void AnimConfig::OnDestroy() {
    // Units in flight belong to the pool, which takes back whatever is hidden.
    for (QQuickItem* unit : childItems())
        unit->setVisible(false);
}

void AnimConfig::Move(QQuickItem* unit, TweenOptions options, std::function<QPointF(double)> path) {
    Tween::Start(this, std::move(options), [unit, path = std::move(path)](double progress) {
        // The path gives positions for the unit's centre, while setPosition takes its corner,
        // hence the subtraction.
        unit->setPosition(path(progress) - unit->boundingRect().center());
    });
}

void AnimConfig::FlyToTarget(QQuickItem* unit, float duration) {
    const QPointF from = unit->position() + unit->boundingRect().center();
    // Worked out once as the flight starts, so a target that moves later is not followed.
    const QPointF to = mapFromItem(target, target->boundingRect().center());
    Move(unit,
         {.duration = duration,
          .ease = QEasingCurve::InSine,
          .onComplete = [this, unit] { Land(unit); }},
         [from, to](double progress) { return from + (to - from) * progress; });
}

QQuickItem* AnimConfig::CreateUnit() {
    if (!Prefab)
        return CreateImageUnit();
    QQuickItem* unit = PoolSystem::RequireObject(Prefab.source);
    if (auto* view = qobject_cast<UIItemDetail*>(unit); view && Prefab.item)
        view->SetItemDetail(*Prefab.item);
    return unit;
}

QQuickItem* AnimConfig::CreateImageUnit() {
    QQuickItem* unit = PoolSystem::RequireObject(Template{"CollectUnit"});
    unit->setProperty("source", Icon.Url());
    return unit;
}

void AnimConfig::Land(QQuickItem* unit) {
    ++count;
    PoolSystem::ReturnObject(unit);
    // The second argument is the share that has landed: with 4 units it goes 0.25, 0.5, 0.75, 1.
    if (onAnimDone)
        onAnimDone(count, static_cast<float>(count) / static_cast<float>(MaxUnit));
    if (!bumpTarget)
        return;
    const auto resize = [this](qreal scale) { target->setScale(scale); };
    const auto settle = [this, resize] {
        bump = Tween::To(this, targetScale + bumpValue, targetScale,
                         {.duration = bumpDuration, .ease = bumpEase}, resize);
    };
    // Stops a bump still under way, in either half since settle stores its tween here too.
    // Otherwise two tweens would set the target's scale at once.
    bump.Kill();
    bump = Tween::To(this, targetScale, targetScale + bumpValue,
                     {.duration = bumpDuration, .ease = bumpEase, .onComplete = settle}, resize);
}

void AnimDropConfig::Spread(QQuickItem* unit, int) {
    const float dx = Range{-expandX, expandX}.Random();
    // The padding pushes the unit further to the side it already leans to: with paddingX 10, a dx
    // of -30 becomes -40 and 25 becomes 35, while exactly 0 stays.
    const QPointF end = Canvas::FromDesign(
        QPointF(dx + paddingX * static_cast<float>((dx > 0) - (dx < 0)), -dropY));
    unit->setScale(unitScale.Random());
    Move(unit,
         {.duration = dropDuration.Random(),
          .ease = QEasingCurve::Linear,
          .onComplete = [this, unit] { FlyToTarget(unit, flyDuration.Random()); }},
         [end, bounce = QEasingCurve(QEasingCurve::OutBounce)](double progress) {
             // Only the vertical part bounces; the sideways drift stays even.
             return QPointF(end.x() * progress, end.y() * bounce.valueForProgress(progress));
         });
}

void AnimExploseConfig::GeneratePoints() {
    Points.clear();
    while (std::ssize(Points) < maxUnit) {
        const double angle = 2 * std::numbers::pi * SharedRandom().Float(0, 1);
        // The root spreads points evenly over the area of a ring instead of crowding its inner
        // edge. A radius of 100 gives distances from about 71 to 100.
        const double distance = radius * std::sqrt(SharedRandom().Float(0.5f, 1));
        Points.push_back(QPointF(std::cos(angle), std::sin(angle)) * distance);
    }
}

void AnimExploseConfig::Spread(QQuickItem* unit, int index) {
    // The remainder lets units share points when there are fewer points than units.
    const QPointF end = Canvas::FromDesign(Points[index % Points.size()]);
    unit->setScale(unitScale.Random());
    Move(unit,
         {.duration = exploseDuration.Random(),
          .ease = exploseEase,
          .onComplete = [this, unit] { FlyToTarget(unit, flyDuration.Random()); }},
         [end](double progress) { return end * progress; });
}

} // namespace zemko
