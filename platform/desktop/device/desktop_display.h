#pragma once

#include "platform/desktop/device/device_settings.h"
#include "platform/ports/device/display.h"

namespace zemko {

/// The app's column of the window stands for the phone's screen.
class DesktopDisplay : public QObject, public Display {
public:
    explicit DesktopDisplay(DeviceSettings::Insets insets);

    QSize ScreenSize() const override;
    QSize Resolution() const override;
    float Dpi() const override;
    QRectF SafeArea() const override;
    void SetResolution(QSize size) override;
    void SetRenderScale(float scale) override;
    /// One window among many has no say in when the monitor dims.
    void SetSleepTimeout(int) override {}

private:
    void UpdateDrawnSize() const;

    DeviceSettings::Insets insets;
    // A share of the screen, so that it holds when the window is resized.
    qreal resolutionScale = 1;
    qreal renderScale = 1;
};

} // namespace zemko
