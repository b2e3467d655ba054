#pragma once

#include "platform/base/event.h"
#include "platform/engine/runtime.h"

#include <QRectF>
#include <QSize>

namespace zemko {

/// The screen that the app fills. Lengths are device pixels.
class Display : public Port<Display> {
public:
    /// Device pixels in one unit of the layouts.
    static qreal PixelRatio();

    virtual QSize ScreenSize() const = 0;
    /// The resolution of the whole monitor.
    virtual QSize Resolution() const = 0;
    /// 0 when it is not known.
    virtual float Dpi() const = 0;
    /// What notches and system bars leave free, measured from the bottom-left corner.
    virtual QRectF SafeArea() const = 0;
    /// The size or the safe area may have changed.
    Event<> changed;

    /// Draws the app at this size, stretched over the screen.
    virtual void SetResolution(QSize size) = 0;
    /// Lowers the drawn resolution further; 1 leaves it as it is.
    virtual void SetRenderScale(float scale) = 0;
    /// Seconds until the screen dims; -1 is never, and -2 the device's own setting.
    virtual void SetSleepTimeout(int timeout) = 0;
};

} // namespace zemko
