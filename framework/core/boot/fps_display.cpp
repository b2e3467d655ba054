/*
 * Each frame, refreshes a smoothed frame time and rebuilds the text shown from it.
 */
#include "framework/core/boot/fps_display.h"

#include "platform/ports/device/display.h"

namespace zemko {

void FPSDisplay::OnFrame() {
    // Closes a tenth of the gap per frame: from 0, frames of 20 ms give 2 ms, then 3.8 ms, so the
    // rate reads too high at first.
    deltaTime += (Clock::Ins().RealDeltaTime() - deltaTime) * 0.1;

    const Display& display = Display::Ins();
    const QSize screen = display.ScreenSize();
    lineHeight = std::max(2 * screen.height() / 140, 1);
    text = QString::asprintf("%.1f ms %.0f fps\nSize (%d, %d)|DPI:%.0f", deltaTime * 1000,
                             deltaTime > 0 ? 1 / deltaTime : 0, screen.width(), screen.height(),
                             display.Dpi());
    emit measured();
}

} // namespace zemko
