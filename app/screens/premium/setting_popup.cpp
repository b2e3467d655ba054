/*
 * Keeps track of the last settings and building popups, and drives the music and sound switches. A
 * popup enters itself in LastShown when it is shown or created, and the static lookups and
 * dismissals find it there. A switch reads and writes the saved settings, and fades the matching
 * sound parameter in or out when its state changes.
 */
#include "app/screens/premium/setting_popup.h"

#include "app/backend/manager/game_manager.h"
#include "app/backend/records/user_save_data.h"
#include "framework/core/audio/soundy.h"

namespace vela {
namespace {

constexpr double kAdsBackDelay = 0.5;
constexpr float kFade = 0.5f;

// A QPointer turns null by itself once its popup is destroyed, so nothing has to clear these
// fields.
struct LastShown : Service<LastShown> {
    QPointer<SettingPopup> setting;
    QPointer<BuildingShopPopup> building;
};

} // namespace

void SettingPopup::Show() {
    if (!Ins())
        BasePopup::Show("Setting", PopupShowMethod::NO_QUEUE);
}

void SettingPopup::Dismiss() {
    if (SettingPopup* popup = Ins())
        popup->Hide();
}

SettingPopup* SettingPopup::Ins() {
    return LastShown::Ins().setting;
}

void SettingPopup::OnShow() {
    BasePopup::OnShow();
    GameManager::Ins().SetCurrAdsVisible(false);
    LastShown::Ins().setting = this;
}

void SettingPopup::OnHide() {
    BasePopup::OnHide();
    // The callback captures nothing of the popup, so it can run after the popup is destroyed.
    Clock::Ins().After(kAdsBackDelay, TimeBase::Real,
                       [] { GameManager::Ins().SetCurrAdsVisible(true); });
}

bool SoundToggle::Value() const {
    const UserSaveData& settings = UserSaveData::Ins();
    return isMusic ? settings.MusicOn : settings.SfxOn;
}

void SoundToggle::SetValue(bool on) {
    UserSaveData& settings = UserSaveData::Ins();
    isMusic ? settings.SetMusicOn(on) : settings.SetSfxOn(on);
}

void SoundToggle::OnCreate() {
    UIBaseToggle::OnCreate();
    if (objectName().isEmpty())
        setObjectName(isMusic ? "MusicToggle" : "SoundToggle");
}

void SoundToggle::OnStateChanged(bool on) {
    const QString param = isMusic ? Soundy::MusicParam() : Soundy::IngameSfxParam();
    (on ? Soundy::ToUnmute : Soundy::ToMute)(param, kFade);
}

void SoundToggle::UpdateUI() {
    // With an offset of 55, the knob stands at 55 when on and at -55 when off.
    knobX = Value() ? kKnobOffset : -kKnobOffset;
    emit changed();
}

void BuildingShopPopup::Dismiss() {
    if (BuildingShopPopup* popup = Instance())
        popup->Hide();
}

BuildingShopPopup* BuildingShopPopup::Instance() {
    return LastShown::Ins().building;
}

void BuildingShopPopup::OnCreate() {
    BasePopup::OnCreate();
    LastShown::Ins().building = this;
}

} // namespace vela
