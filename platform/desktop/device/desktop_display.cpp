/*
 * Measures the stage's root item as if it were a phone's screen, in physical pixels, and draws it
 * at a lower resolution on request. Both scales meet in UpdateDrawnSize, which also runs on every
 * resize.
 */
#include "platform/desktop/device/desktop_display.h"

#include "platform/engine/scene/stage.h"

#include <QGuiApplication>
#include <QQmlProperty>
#include <QScreen>

namespace zemko {
namespace {

const QScreen& Monitor() {
    // Until the stage has a window, the primary screen stands in.
    const QQuickWindow* window = Stage::Ins().Window();
    return window ? *window->screen() : *QGuiApplication::primaryScreen();
}

} // namespace

DesktopDisplay::DesktopDisplay(DeviceSettings::Insets insets) : insets(insets) {
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        connect(Stage::Ins().Root(), resized, this, [this] {
            // The layer is refitted first, so that listeners to the change find it up to date.
            UpdateDrawnSize();
            Guarded(changed);
        });
    }
}

QSize DesktopDisplay::ScreenSize() const {
    return (Stage::Ins().Root()->size() * Monitor().devicePixelRatio()).toSize();
}

QSize DesktopDisplay::Resolution() const {
    return Monitor().size() * Monitor().devicePixelRatio();
}

float DesktopDisplay::Dpi() const {
    return static_cast<float>(Monitor().physicalDotsPerInch() * Monitor().devicePixelRatio());
}

QRectF DesktopDisplay::SafeArea() const {
    // The bottom inset comes first, since this rectangle's origin is at the bottom.
    const QMarginsF margins(insets.left, insets.bottom, insets.right, insets.top);
    // Insets grow with the pixel ratio. On an 800x1600 screen at ratio 2, a bottom of 20 and a top
    // of 40 leave y from 40 to 1520.
    return QRectF(QPointF(), ScreenSize()).marginsRemoved(margins * Monitor().devicePixelRatio());
}

void DesktopDisplay::SetResolution(QSize size) {
    // Only the width counts: 400 on a screen 800 wide gives 0.5. The floor of 1 avoids dividing by
    // zero while the root has no width.
    resolutionScale = qreal(size.width()) / std::max(ScreenSize().width(), 1);
    UpdateDrawnSize();
}

void DesktopDisplay::SetRenderScale(float scale) {
    renderScale = scale;
    UpdateDrawnSize();
}

void DesktopDisplay::UpdateDrawnSize() const {
    const qreal scale = resolutionScale * renderScale;
    QQuickItem* root = Stage::Ins().Root();
    // At full scale the root is drawn directly, without a texture in between.
    QQmlProperty::write(root, "layer.enabled", scale < 1);
    QQmlProperty::write(root, "layer.smooth", true);
    QQmlProperty::write(root, "layer.textureSize", ScreenSize() * scale);
}

} // namespace zemko
