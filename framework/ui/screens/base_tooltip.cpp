/*
 * Replaces the tooltip that is open with a new one and places its container around a point fixed
 * at the time of the request. Place() runs on show and again at each change of the container's
 * size, since both pivot and height enter the position.
 */
#include "framework/ui/screens/base_tooltip.h"

#include "framework/ui/screens/base_popup.h"

namespace zemko {

void BaseTooltip::ShowTooltip(const QString& name, QQuickItem* target, const ScreenParams* params) {
    if (BaseTooltip* shown = Ins())
        shown->Hide();
    const auto prepare = [&](UIPopup& created) {
        auto& tooltip = dynamic_cast<BaseTooltip&>(created);
        tooltip.target = target;
        tooltip.targetPosition = target->mapToScene(target->boundingRect().center());
        if (params)
            tooltip.SetParams(*params);
    };
    Popups::Ins().Show(CreatePopup("Tooltip", name, prepare), false);
}

void BaseTooltip::OnShow() {
    if (!container)
        throw Error("The tooltip " + name + " needs a container");
    // Its layout may settle on a size only later.
    connect(container, &QQuickItem::widthChanged, this, &BaseTooltip::Place);
    connect(container, &QQuickItem::heightChanged, this, &BaseTooltip::Place);
    Place();
}

void BaseTooltip::Place() {
    const QPointF point = mapFromScene(targetPosition);
    const qreal across = point.x() / width();
    // Near a side the container leans inwards. In a width of 1000 with the target at 900, the
    // pivot is 0.9: a container 200 wide starts 180 to the left, and an offset of 20 is turned to
    // -20, so it spans 700 to 900.
    const qreal pivotX = across > 0.66 || across < 0.33 ? across : 0.5;
    const bool pointsOutwards =
        (pivotX > 0.6 && offset.x() > 0) || (pivotX < 0.3 && offset.x() < 0);
    const bool below = point.y() < 0.34 * height();

    const QPointF shift((pointsOutwards ? -offset.x() : offset.x()) - pivotX * container->width(),
                        below ? offset.y() : -offset.y() - container->height());
    container->setPosition(
        (container->parentItem()->mapFromScene(targetPosition) + shift).toPoint());
}

} // namespace zemko
