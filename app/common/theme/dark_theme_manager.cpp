#include "app/common/theme/dark_theme_manager.h"

#include "app/backend/profile/user_property.h"
#include "framework/data/hub/core_handler.h"
#include "platform/controls/theme_mode.h"

namespace vela {

DarkThemeManager::DarkThemeManager() {
    WatchProfile();
    // The cloud document may have brought another choice.
    CoreHandler::OnLoginEvent().Add(this, [this](bool) { Apply(); });
}

bool DarkThemeManager::IsDark() const {
    return UserProperty::DarkTheme() == 0;
}

void DarkThemeManager::ChangeTheme() {
    UserProperty::SetDarkTheme(IsDark() ? 1 : 0);
}

void DarkThemeManager::WatchProfile() {
    watch.ReleaseOwned();
    UserData& profile = UserData::Ins();
    profile.Subscribe(
        QString::number(UserProperty::kDarkTheme), Owner(&watch),
        [this](BaseUserData&) { Apply(); }, true);
    profile.OnDelete.Add(this, &DarkThemeManager::OnProfileDeleted);
}

// A frame later the logout has given the new profile the old choice, so the theme does not flicker.
void DarkThemeManager::OnProfileDeleted() {
    Clock::Ins().NextFrame(this, [this] { WatchProfile(); });
}

void DarkThemeManager::Apply() {
    ThemeMode::Ins().SetDark(IsDark());
}

} // namespace vela
