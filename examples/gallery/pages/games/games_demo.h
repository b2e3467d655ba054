#pragma once

#include "app/screens/premium/setting_popup.h"

namespace vela {

/// Opens the settings popup and the popups that the app keeps from an earlier game.
class GamesDemo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ShowSettings() { Guarded(SettingPopup::Show); }
    Q_INVOKABLE void ShowBuildingShop() { Guarded(BuildingShopPopup::Show); }
    Q_INVOKABLE void ShowFriends() { Guarded(FriendListPopup::Show); }
    Q_INVOKABLE void ShowRevenge() { Guarded(RevengeListPopup::Show); }
};

} // namespace vela
