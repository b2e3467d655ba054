/*
 * Runs the single waiting popup, found by its name among the open ones. Show passes its settings
 * through SetParams, and OnShow then starts the timers that depend on them. Ads are hidden from
 * OnShow until OnHide.
 */
#include "app/common/loading/loading_popup.h"

#include "app/backend/manager/game_manager.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

constexpr auto kName = "LoadingPopup";

// Hooks and callbacks may be empty, and calling an empty std::function throws.
void CallIfSet(const std::function<void()>& callback) {
    if (callback)
        Guarded(callback);
}

} // namespace

LoadingPopup* LoadingPopup::Ins() {
    return qobject_cast<LoadingPopup*>(Popups::Ins().FindOpen(kName));
}

void LoadingPopup::Show(int duration, bool isHideSubPopup, std::function<void()> callback) {
    if (!Ins())
        ShowWithParamsAndMethod(kName, PopupShowMethod::NO_QUEUE,
                                {duration, isHideSubPopup, std::move(callback)});
}

void LoadingPopup::Dismiss() {
    if (LoadingPopup* open = Ins())
        open->Hide();
}

void LoadingPopup::Close_OnClick() {
    CallIfSet(Hooks::Ins().moveJobToBackground);
    Hide();
}

void LoadingPopup::SetParams(const ScreenParams& params) {
    animationDuration = params.at(0).As<int>();
    isHideSubPopup = params.at(1).As<bool>();
    Callback = params.at(2).As<std::function<void()>>();
    emit changed();
}

void LoadingPopup::OnShow() {
    GameManager::Ins().SetCurrAdsVisible(false);
    BasePopup::OnShow();
    Clock& clock = Clock::Ins();
    if (isHideSubPopup) {
        // Tied to this popup, unlike the callback's timer below, because it reads the popup's
        // state.
        clock.After(this, 1, TimeBase::Real, [this] {
            if (IsOpen())
                CallIfSet(Hooks::Ins().dismissSubscription);
        });
    }
    // With no duration there is no bar, no callback and no close button.
    if (!HasProgress())
        return;
    // Stops at 0.99, so the bar does not look finished while the popup is still waiting.
    Tween::To(this, 0.0, 0.99, {.duration = double(animationDuration), .base = TimeBase::Real},
              [this](qreal value) {
                  SetProperty(this, progress, value, &LoadingPopup::progressChanged);
              });
    // The session's: the caller's next step runs even once the popup has gone.
    clock.After(animationDuration, TimeBase::Real, std::bind_front(CallIfSet, Callback));
    clock.After(this, animationDuration, TimeBase::Real,
                [this] { SetProperty(this, closeVisible, IsOpen(), &LoadingPopup::changed); });
}

void LoadingPopup::OnHide() {
    BasePopup::OnHide();
    // The next wait may have begun while this one faded.
    if (!Ins())
        GameManager::Ins().SetCurrAdsVisible(true);
}

} // namespace vela
