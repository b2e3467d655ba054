/*
 * Sends currency icons to a counter, or bursts them out of it. Each target offers itself to the
 * one UICurrencyMoveAnimation on its first frame, so an effect asked for before that finds no
 * target and does nothing. An effect takes hidden icons from the pool and hands each the target;
 * from there the icon runs its own tween. Visibility is the pool's only mark of use:
 * PrepareItemImage() claims an icon by showing it, and ResetItem() frees it by hiding it.
 */
#include "app/screens/premium/currency_move_animation.h"

#include "framework/core/scene/prefab.h"

#include <QQuickWindow>

namespace vela {
namespace {

constexpr double kFlight = 0.25;
constexpr double kVanish = 0.5;
constexpr double kSpacing = 0.05;
// Both ranges are in units that Spread() multiplies by kUnit: 3 allows up to 120 scene pixels
// either way on each axis, 1.5 up to 60.
constexpr float kBurst = 3;
constexpr float kPuff = 1.5f;

QPointF Middle(const QQuickItem& item) {
    return item.mapToScene({item.width() / 2, item.height() / 2});
}

/// The middle of the scene, which stands for the origin of the world.
QPointF Origin(const QQuickItem& item) {
    const QQuickWindow* window = item.window();
    // An item that is in no window yet has no middle to offer, so (0, 0) stands in.
    return window ? QPointF(window->width() / 2.0, window->height() / 2.0) : QPointF();
}

QPointF Spread(float range) {
    const auto unit = UICurrencyMoveAnimation::kUnit;
    return {SharedRandom().Float(-range, range) * unit, SharedRandom().Float(-range, range) * unit};
}

} // namespace

QPointF UICurrencyAnimationTarget::WorldPosition() const {
    return Middle(*this);
}

void UICurrencyAnimationTarget::OnFirstFrame() {
    UICurrencyMoveAnimation& animation = UICurrencyMoveAnimation::Ins();
    if (!animation.TargetSetuped(Type()))
        animation.SetupTarget(this);
}

bool UICurrencyMoveAnimation::TargetSetuped(UIAnimationTarget targetType) const {
    return FindTarget(targetType) != nullptr;
}

void UICurrencyMoveAnimation::SetupTarget(UICurrencyAnimationTarget* target) {
    // The list holds weak pointers, so entries whose target has been destroyed read as null and
    // are dropped here.
    targets.removeAll(nullptr);
    targets.append(target);
}

UICurrencyAnimationTarget* UICurrencyMoveAnimation::FindTarget(int type) const {
    for (const QPointer<UICurrencyAnimationTarget>& target : targets) {
        if (target && target->Type() == type)
            return target;
    }
    return nullptr;
}

UICurrencyAnimationItem* UICurrencyMoveAnimation::FindPoolCanUse() {
    for (UICurrencyAnimationItem* item : std::as_const(poolList)) {
        // The caller must show the icon before it asks for the next one, or it gets the same icon
        // again.
        if (!item->isVisible())
            return item;
    }
    auto* made =
        qobject_cast<UICurrencyAnimationItem*>(Prefab(poolObjTemplate).Instantiate(PoolParent()));
    if (!made)
        throw Error("The template of the flying icons is no UICurrencyAnimationItem");
    made->setVisible(false);
    poolList.append(made);
    return made;
}

void UICurrencyMoveAnimation::DoCurrencyExplodeAnimtion(int type, int amount) {
    Guarded([&] {
        UICurrencyAnimationTarget* target = FindTarget(type);
        if (!target)
            return;
        double delay = 0;
        for (int icon = 0; icon < amount; ++icon) {
            FindPoolCanUse()->DoExploreAndMoveAnimation(target, delay);
            // Each icon waits one frame and 0.05 s longer than the one before: at 0.016 s a frame
            // the delays are 0, 0.066 and 0.132. The delay applies to the second leg, so all icons
            // burst out together but arrive in turn.
            delay += Clock::Ins().DeltaTime() + kSpacing;
        }
    });
}

void UICurrencyMoveAnimation::UsedCurrencyAnimation(int type, int amount) {
    Guarded([&] {
        UICurrencyAnimationTarget* target = FindTarget(type);
        if (!target)
            return;
        for (int icon = 0; icon < amount; ++icon)
            FindPoolCanUse()->DoExploreAndDisappearAnimation(target);
    });
}

QPointF UICurrencyAnimationItem::WorldPosition() const {
    return Middle(*this);
}

void UICurrencyAnimationItem::SetWorldPosition(QPointF position) {
    const QPointF inParent = parentItem() ? parentItem()->mapFromScene(position) : position;
    // Items are placed by their top left corner, hence the half size: a 40 by 40 icon centred on
    // (100, 100) goes to (80, 80).
    setPosition(inParent - QPointF(width() / 2, height() / 2));
}

Tween UICurrencyAnimationItem::MoveTo(QPointF to, double duration, double delay,
                                      QEasingCurve::Type ease, std::function<void()> onComplete) {
    return Tween::To(
        this, WorldPosition(), to,
        {.duration = duration, .delay = delay, .ease = ease, .onComplete = std::move(onComplete)},
        [this](QPointF position) { SetWorldPosition(position); });
}

void UICurrencyAnimationItem::DoExploreAndMoveAnimation(UICurrencyAnimationTarget* target,
                                                        double delay) {
    PrepareItemImage(target->Type());
    const QPointF burst = Origin(*this) + Spread(kBurst);
    motion.Kill();
    // The first leg starts wherever the icon stands. Its end replaces `motion` with the second
    // leg, so a later Kill() stops whichever leg is running.
    motion =
        MoveTo(burst, kFlight, 0, QEasingCurve::OutCubic, [this, target = QPointer(target), delay] {
            // The target may be destroyed during the burst; the icon must still be reset, or it
            // would stay visible and never return to the pool.
            if (!target) {
                ResetItem();
                return;
            }
            // The target's position is read once, as this leg begins, so a counter that moved
            // during the burst is still met.
            motion = MoveTo(target->WorldPosition(), kFlight, delay, QEasingCurve::OutQuad,
                            [this] { ResetItem(); });
        });
}

void UICurrencyAnimationItem::DoExploreAndDisappearAnimation(UICurrencyAnimationTarget* target) {
    // Placed before it is shown, so the icon does not appear at its old spot.
    SetWorldPosition(target->WorldPosition());
    PrepareItemImage(target->Type());
    motion.Kill();
    motion = MoveTo(target->WorldPosition() + Spread(kPuff), kVanish, 0, QEasingCurve::OutCubic,
                    [this] { ResetItem(); });
}

void UICurrencyAnimationItem::PrepareItemImage(UIAnimationTarget type) {
    // For a type other than these two the icon keeps the image of its last use.
    if (type == UIAnimationTarget::Money)
        objImg = moneySprite;
    else if (type == UIAnimationTarget::Exp)
        objImg = expSprite;
    emit changed();
    setVisible(true);
}

void UICurrencyAnimationItem::ResetItem() {
    if (QQuickItem* parent = parentItem())
        SetWorldPosition(Middle(*parent));
    setVisible(false);
}

} // namespace vela
