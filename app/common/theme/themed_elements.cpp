/*
 * Elements here look up a dark and a light colour when they are enabled, restyle their target at
 * once, and from then on react to ThemeMode's signal. A theme change first completes the tween
 * held in `change`, so that an old transition does not run against the new one, and then enters
 * OnChangeDarkTheme, where a subclass may blend or fade.
 */
#include "app/common/theme/themed_elements.h"

#include "app/backend/config/game_config.h"
#include "app/common/theme/dark_theme_manager.h"
#include "platform/controls/theme_mode.h"

#include <QVector4D>

namespace vela {
namespace {

QVector4D Channels(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

} // namespace

std::pair<QColor, QColor> UIDarkTheme::GetColor(DarkThemeId colorId) const {
    const GameConfig* config = GameConfig::InsIfPresent();
    // An id beyond the end of the list gets the custom pair, as does a missing config: with ten
    // entries loaded, INPUT_TEXT (12) gives DarkCustom and LightCustom.
    if (!config || colorId >= config->DarkThemeColorLs.size())
        return {DarkCustom, LightCustom};
    const ColorDTData& pair = config->DarkThemeColorLs[colorId];
    return {pair.Dark, pair.Light};
}

void UIDarkTheme::FindColor() {
    std::tie(CurrentColorDark, CurrentColorLight) =
        useConfig ? GetColor(ColorId) : std::pair(DarkCustom, LightCustom);
}

void UIDarkTheme::OnEnable() {
    if (!target)
        target = parentItem();
    ThemeMode& theme = ThemeMode::Ins();
    // An element can be enabled many times; without dropping the earlier connection, each theme
    // change would be handled once per enabling.
    theme.disconnect(this);
    connect(&theme, &ThemeMode::darkChanged, this, [this, &theme] {
        change.Complete();
        if (IsActive())
            Guarded([&] { OnChangeDarkTheme(theme.IsDark()); });
    });
    change.Complete();
    FindColor();
    ChangeUI(theme.IsDark());
}

void UIDarkTheme::ChangeUI(bool isdark) {
    if (CurrentColorDark.alpha() > 0 && CurrentColorLight.alpha() > 0)
        target->setProperty("color", CurrentColor(isdark));
}

void UIDarkTheme::FadeThrough(bool isdark) {
    const double duration = DarkThemeManager::Ins().durationChangeTheme;
    change = Tween::Start(this, {.duration = duration, .ease = QEasingCurve::Linear},
                          [this, isdark](double progress) {
                              // Opacity runs 1, 0.5, 0, 0.5, 1 at progress 0, 0.25, 0.5, 0.75, 1,
                              // so the new look is set around the moment the target is invisible.
                              // No frame has to land on exactly 0.5, hence the >= below.
                              target->setOpacity(std::abs(1 - 2 * progress));
                              if (progress >= 0.5)
                                  ChangeUI(isdark);
                          });
}

void UIChangeImageColor::OnChangeDarkTheme(bool isdark) {
    // The blend starts from the colour the target has now, not from the other half of the pair, so
    // it begins without a jump.
    change = Tween::To(
        this, Channels(target->property("color").value<QColor>()), Channels(CurrentColor(isdark)),
        {.duration = DarkThemeManager::Ins().durationChangeTheme}, [this](QVector4D now) {
            target->setProperty("color", QColor::fromRgbF(now.x(), now.y(), now.z(), now.w()));
        });
}

} // namespace vela
