/*
 * Sizes items from their surroundings or content. FixContentSizeFitter follows its first child:
 * changes mark it through SetDirty(), and updatePolish() settles the width before the height.
 * KeepSquareRatio takes one side from the canvas and centres itself in its parent. Both hold a
 * flag while they resize, since their own changes call them again.
 */
#include "framework/ui/layout/fitters.h"

#include "platform/engine/scene/stage.h"

#include <QQmlProperty>
#include <QScopedValueRollback>

namespace zemko {

void FixContentSizeFitter::OnCreate() {
    // Null when there is no child yet; the fitter then connects nothing and does nothing.
    content = childItems().value(0);
    if (!content)
        return;
    connect(this, &FixContentSizeFitter::fitChanged, this, &FixContentSizeFitter::SetDirty);
    connect(content, &QQuickItem::implicitWidthChanged, this, &FixContentSizeFitter::SetDirty);
    connect(content, &QQuickItem::implicitHeightChanged, this, &FixContentSizeFitter::SetDirty);
}

void FixContentSizeFitter::geometryChange(const QRectF& now, const QRectF& before) {
    Component::geometryChange(now, before);
    if (now.size() != before.size())
        SetDirty();
}

void FixContentSizeFitter::SetDirty() {
    if (!IsActive())
        return;
    // Asking from inside a rebuild would be a polish loop.
    if (rebuilding)
        Clock::Ins().NextFrame(WhileActive(), [this] { polish(); });
    else
        polish();
}

void FixContentSizeFitter::updatePolish() {
    if (!content)
        return;
    const QScopedValueRollback guard(rebuilding, true);
    SetLayoutHorizontal();
    // The content gets its final width before its height is read, because wrapped text grows
    // taller as it gets narrower.
    content->setWidth(width());
    SetLayoutVertical();
    content->setHeight(height());
}

void FixContentSizeFitter::SetLayoutHorizontal() {
    if (!content || horizontalFit == FitMode::Unconstrained)
        return;
    // Brings a pending layout of the content up to date, so that its implicit size is not an old
    // one.
    content->ensurePolished();
    setImplicitWidth(LayoutSize(horizontalFit, "Layout.minimumWidth", content->implicitWidth()));
    setWidth(implicitWidth());
}

void FixContentSizeFitter::SetLayoutVertical() {
    if (!content || verticalFit == FitMode::Unconstrained)
        return;
    content->ensurePolished();
    setImplicitHeight(LayoutSize(verticalFit, "Layout.minimumHeight", content->implicitHeight()));
    setHeight(implicitHeight());
}

qreal FixContentSizeFitter::LayoutSize(FitMode mode, const char* minimum, qreal preferred) const {
    // Layout.* are attached properties, which need the content's QML context to be resolved. One
    // that cannot be read counts as 0.
    return mode == FitMode::MinSize
               ? QQmlProperty::read(content, minimum, qmlContext(content)).toReal()
               : preferred;
}

QQuickItem* KeepSquareRatio::UICanvas() const {
    return canvas ? canvas : Stage::Ins().Root();
}

void KeepSquareRatio::OnCreate() {
    for (QQuickItem* item : {static_cast<QQuickItem*>(this), UICanvas()}) {
        connect(item, &QQuickItem::widthChanged, this, &KeepSquareRatio::Apply);
        connect(item, &QQuickItem::heightChanged, this, &KeepSquareRatio::Apply);
    }
}

void KeepSquareRatio::Apply() {
    if (selfApply || !IsActive() || !parentItem())
        return;
    const QScopedValueRollback guard(selfApply, true);
    // On a horizontal canvas of 1920 by 1080 the height becomes 1920, and the width is left alone.
    if (isHorizontalScreen)
        setHeight(UICanvas()->width());
    else
        setWidth(UICanvas()->height());
    // Comes after the resize, as it uses the new size: 1000 wide in a parent of 400 gives x = 200
    // - 500 = -300.
    setPosition(parentItem()->boundingRect().center() - boundingRect().center());
}

} // namespace zemko
