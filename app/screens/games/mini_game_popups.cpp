#include "app/screens/games/mini_game_popups.h"

#include "app/backend/manager/game_manager.h"
#include "app/screens/games/mini_games.h"

namespace vela {
namespace {

constexpr auto kIntroduce = "IntroduceMiniGame";
constexpr auto kSetting = "SettingGame";
constexpr double kAdsBackDelay = 0.4;

} // namespace

void IntroduceMiniGamePopup::Show(const MiniGameData& game) {
    if (!Ins())
        ShowWithParamsAndMethod(kIntroduce, PopupShowMethod::NO_QUEUE, {game});
}

void IntroduceMiniGamePopup::Dismiss() {
    if (IntroduceMiniGamePopup* open = Ins())
        open->Hide();
}

IntroduceMiniGamePopup* IntroduceMiniGamePopup::Ins() {
    return qobject_cast<IntroduceMiniGamePopup*>(Popups::Ins().FindOpen(kIntroduce));
}

QString IntroduceMiniGamePopup::PriceCredit() const {
    return qtTrId("TXT_GAMES_PLAY_PRICE").arg(GameData.creditPrice);
}

void IntroduceMiniGamePopup::Play() {
    Guarded([this] {
        if (const auto& load = MiniGameHooks::Ins().loadMiniGame)
            load(GameData);
        Hide();
    });
}

void IntroduceMiniGamePopup::SetParams(const ScreenParams& params) {
    GameData = params.at(0).As<MiniGameData>();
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
    return qobject_cast<SettingGamePopup*>(Popups::Ins().FindOpen(kSetting));
}

void SettingGamePopup::SetParams(const ScreenParams& params) {
    GameData = params.at(0).As<MiniGameData>();
}

void SettingGamePopup::OnShow() {
    if (GameManager::Ins().CurrAds)
        GameManager::Ins().CurrAds->setVisible(false);
    BasePopup::OnShow();
}

void SettingGamePopup::OnHide() {
    BasePopup::OnHide();
    if (GameManager::Ins().CurrAds)
        Clock::Ins().After(&GameManager::Ins(), kAdsBackDelay, TimeBase::Real, [] {
            if (QQuickItem* ad = GameManager::Ins().CurrAds)
                ad->setVisible(true);
        });
}

} // namespace vela
