/*
 * Two popups about a single mini game: one introduces it and can start it, the other is its
 * settings. Each copies the game from its parameters and registers in `OpenPopup` at that point,
 * and hiding clears the entry so that it can be shown again.
 */
#include "app/screens/games/mini_game_popups.h"

#include "app/backend/manager/game_manager.h"
#include "app/screens/games/mini_games.h"
#include "app/screens/games/open_popup.h"

namespace vela {
namespace {

constexpr auto kIntroduce = "IntroduceMiniGame";
constexpr auto kSetting = "SettingGame";
constexpr double kAdsBackDelay = 0.4;

} // namespace

// While one is open the call is ignored, even for a different game.
void IntroduceMiniGamePopup::Show(const MiniGameData& game) {
    if (!Ins())
        ShowWithParamsAndMethod(kIntroduce, PopupShowMethod::NO_QUEUE, {game});
}

void IntroduceMiniGamePopup::Dismiss() {
    if (IntroduceMiniGamePopup* open = Ins())
        open->Hide();
}

IntroduceMiniGamePopup* IntroduceMiniGamePopup::Ins() {
    return OpenPopup<IntroduceMiniGamePopup>::Get();
}

QString IntroduceMiniGamePopup::PriceCredit() const {
    return qtTrId("TXT_GAMES_PLAY_PRICE").arg(GameData.creditPrice);
}

void IntroduceMiniGamePopup::OnHide() {
    BasePopup::OnHide();
    OpenPopup<IntroduceMiniGamePopup>::Clear(this);
}

void IntroduceMiniGamePopup::Play() {
    Guarded([this] {
        // Without a loader set, the button just closes the popup.
        if (const auto& load = MiniGameHooks::Ins().loadMiniGame)
            load(GameData);
        Hide();
    });
}

void IntroduceMiniGamePopup::SetParams(const ScreenParams& params) {
    OpenPopup<IntroduceMiniGamePopup>::Set(this);
    GameData = params.at(0).As<MiniGameData>();
    // The price text is built from `GameData`, so it has to be read again once that changes.
    emit changed();
}

void SettingGamePopup::Show(const MiniGameData& game) {
    if (!Ins())
        ShowWithParamsAndMethod(kSetting, PopupShowMethod::NO_QUEUE, {game});
}

void SettingGamePopup::Dismiss() {
    if (SettingGamePopup* open = Ins())
        open->Hide();
}

SettingGamePopup* SettingGamePopup::Ins() {
    return OpenPopup<SettingGamePopup>::Get();
}

void SettingGamePopup::SetParams(const ScreenParams& params) {
    OpenPopup<SettingGamePopup>::Set(this);
    GameData = params.at(0).As<MiniGameData>();
}

void SettingGamePopup::OnShow() {
    // There may be no ad at all, hence the test.
    if (GameManager::Ins().CurrAds)
        GameManager::Ins().CurrAds->setVisible(false);
    BasePopup::OnShow();
}

void SettingGamePopup::OnHide() {
    BasePopup::OnHide();
    OpenPopup<SettingGamePopup>::Clear(this);
    if (GameManager::Ins().CurrAds)
        Clock::Ins().After(kAdsBackDelay, TimeBase::Real, [] {
            // Asked for again when the delay is over, because the ad may have been replaced or
            // removed in the meantime.
            if (QQuickItem* ad = GameManager::Ins().CurrAds)
                ad->setVisible(true);
        });
}

} // namespace vela
