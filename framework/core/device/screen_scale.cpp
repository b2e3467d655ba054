/*
 * Reduces how many pixels are drawn, by two separate routes. LowerTo() shrinks the display
 * resolution by a DPI ratio and leaves that ratio in ScaleState, where ScaleFactor() reads it.
 * RenderScaler leaves the resolution alone and sets a render scale from the design's width.
 */
#include "framework/core/device/screen_scale.h"

#include "platform/ports/device/display.h"

namespace zemko {
namespace {

struct ScaleState : Service<ScaleState> {
    float factor = 1;
};

void LogSizes(QSize screen) {
    const QSize monitor = Display::Ins().Resolution();
    Log::Info(QString("%1 - %2 - %3 - %4")
                  .arg(screen.width())
                  .arg(screen.height())
                  .arg(monitor.width())
                  .arg(monitor.height()));
}

} // namespace

float ScreenScale::ScaleFactor() {
    return ScaleState::Ins().factor;
}

void ScreenScale::LowerTo(int targetDPI) {
    Display& display = Display::Ins();
    const QSize screen = display.ScreenSize();
    LogSizes(screen);

    // At 400 DPI with a target of 300 this is 0.75; an unknown DPI or a target of 0 gives 1.
    const float factor =
        display.Dpi() > 0 && targetDPI > 0 ? std::min(targetDPI / display.Dpi(), 1.f) : 1;
    ScaleState::Ins().factor = factor;
    const QSize lowered(int(screen.width() * factor), int(screen.height() * factor));
    display.SetResolution(lowered);
    Clock::Ins().NextFrame(nullptr, [lowered] { LogSizes(lowered); });
}

float RenderScaler::CalculateRenderScale() const {
    const float share =
        float(designSize.width()) / std::max(Display::Ins().ScreenSize().width(), 1);
    // A 750-wide design on a 1000-wide screen gives 0.7 + 0.3 * 0.75 = 0.925.
    return std::lerp(0.7f, 1.f, std::clamp(share, 0.6f, 1.f));
}

void RenderScaler::OnFirstFrame() {
    renderScale = CalculateRenderScale();
    started = true;
    Display::Ins().SetRenderScale(renderScale);
    emit applied();
}

void RenderScaler::OnDestroy() {
    if (started)
        Display::Ins().SetRenderScale(1);
}

} // namespace zemko
