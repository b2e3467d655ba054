/*
 * Carries a click from the stored setting to its effect and then to the display. The base class
 * fixes that order, while the subclasses supply the setting and, for music and sound, a fade of
 * the matching volume.
 */
#include "framework/ui/switchers/ui_toggles.h"

#include "framework/core/audio/soundy.h"
#include "framework/data/records/user_data.h"

namespace zemko {
namespace {

void Fade(const QString& volumeParam, bool on) {
    constexpr float kSeconds = 0.5f;
    (on ? Soundy::ToUnmute : Soundy::ToMute)(volumeParam, kSeconds);
}

} // namespace

void UIBaseToggle::OnClicked() {
    SetValue(!Value());
    // The value is read back, so the effect and the display follow what the store holds.
    OnStateChanged(Value());
    UpdateUI();
}

// Either indicator may be absent. It only displays the value, so it can run at the first frame
// without a fade.
void UIBaseToggle::UpdateUI() {
    if (progressor)
        progressor->SetValue(Value() ? 1 : 0);
    if (switcher)
        switcher->SetOn(Value());
}

bool UIHapticToggle::Value() const {
    return UserData::HapticOn();
}

void UIHapticToggle::SetValue(bool on) {
    UserData::SetHapticOn(on);
}

bool UIMusicToggle::Value() const {
    return UserData::MusicOn();
}

void UIMusicToggle::SetValue(bool on) {
    UserData::SetMusicOn(on);
}

void UIMusicToggle::OnStateChanged(bool on) {
    Fade(Soundy::MusicParam(), on);
}

bool UISoundToggle::Value() const {
    return UserData::SfxOn();
}

void UISoundToggle::SetValue(bool on) {
    UserData::SetSfxOn(on);
}

void UISoundToggle::OnStateChanged(bool on) {
    Fade(Soundy::SfxParam(), on);
}

} // namespace zemko
