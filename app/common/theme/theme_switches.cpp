#include "app/common/theme/theme_switches.h"

#include "app/common/theme/dark_theme_manager.h"
#include "platform/controls/theme_mode.h"

namespace vela {

void UITransferThemeToggle::SetToggleData(bool on) {
    slide.Kill();
    knob = on ? 1 : 0;
    SetToggle(on);
}

void UITransferThemeToggle::SetToggle(bool on) {
    isOn = on;
    emit changed();
}

void UITransferThemeToggle::PlayToggleAnim() {
    if (slide.IsPlaying())
        return;
    slide = Tween::To(this, knob, isOn ? 0.0 : 1.0, {.duration = duration}, [this](qreal place) {
        SetProperty(this, knob, place, &UITransferThemeToggle::changed);
    });
    SetToggle(!isOn);
    DarkThemeManager::Ins().ChangeTheme();
}

void UITransferThemeToggle::OnEnable() {
    SetToggleData(DarkThemeManager::Ins().IsDark());
    // A page may stay open while another user's theme comes in, as through a sign-in: the switch
    // shows the theme in force whenever it is on screen.
    following = connect(&ThemeMode::Ins(), &ThemeMode::darkChanged, this, [this] {
        if (const bool dark = ThemeMode::Ins().IsDark(); dark != isOn)
            SetToggleData(dark);
    });
}

void UITransferThemeToggle::OnDisable() {
    disconnect(following);
}

UISwichColorTextTarget::UISwichColorTextTarget() {
    connect(&ThemeMode::Ins(), &ThemeMode::darkChanged, this, &UISwitchTarget::changed);
}

QColor UISwichColorTextTarget::Pick(QColor onDark, QColor offDark, QColor onLight,
                                    QColor offLight) const {
    if (ThemeMode::Ins().IsDark())
        return On() ? onDark : offDark;
    return On() ? onLight : offLight;
}

} // namespace vela
