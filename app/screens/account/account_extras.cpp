/*
 * Shows the backend's user record on a popup card and on a plain tab, and lets the user pick a
 * preset avatar or change the name. Both record views start GetUserInfoInternal without waiting
 * for it, so their text is filled in later and the changed signal tells the page to read it. The
 * avatar item checks VIP once for display and again on selection.
 */
#include "app/screens/account/account_extras.h"

#include "app/backend/client/game_service.h"
#include "app/backend/config/game_config.h"
#include "app/backend/manager/game_broker.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_save_data.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/screens/account/account_tab.h"
#include "framework/core/device/application_ext.h"
#include "platform/engine/scene/property.h"

namespace vela {

void UserInfoPopup::Show() {
    BasePopup::Show("UserInfo", PopupShowMethod::QUEUE);
}

void UserInfoPopup::OnCreate() {
    BasePopup::OnCreate();
    SetUserInfo();
}

Task<> UserInfoPopup::SetUserInfo() {
    const auto info = co_await GameService::GetUserInfoInternal();
    // A failed or empty answer leaves the fields as they were, and no signal goes out.
    if (!info || !info->data)
        co_return;
    const UserInfoInternal& user = *info->data;
    txtUserId = "User ID: " + ShortUserId(user.UserID());
    txtHasSub = user.IsSubscription() ? "Yes" : "No";
    // The plan's name whenever subscribed, Weekly included.
    txtSubPlan = user.IsSubscription() ? EnumName(user.SubscriptionPlan()) : QString();
    emit changed();
    TokenCredit::SetValue(user.TokenCredits());
}

void UserInfoPopup::OnButtonCopyIdClicked() {
    // Copies the full id from the login data, since txtUserId may hold only its shortened form.
    if (const auto& user = GameService::UserData())
        Clipboard::Copy(user->UserId());
}

Task<> UserInfoTab::SetUserInfo() {
    const auto info = co_await GameService::GetUserInfoInternal();
    if (!info || !info->data)
        co_return;
    const UserInfoInternal& user = *info->data;
    userid = user.UserID();
    hasSubcrip = user.IsSubscription() ? "Yes" : "No";
    subscripPlan = user.IsSubscription() ? EnumName(user.SubscriptionPlan()) : QString();
    tokenCredit = QString::number(user.TokenCredits());
    LastWatchAdsTime =
        QLocale().toString(user.LastWatchAdsTime().toLocalTime(), QLocale::ShortFormat);
    emit changed();
}

void AvatarItem::SetupAvatar(int id) {
    avatarID = id;
    const AvatarConfig* preset = GameConfig::Ins().FindAvatarConfig(id);
    // An id without a preset gives an empty picture and counts as neither VIP nor locked.
    avatarImage = preset ? preset->avatarSprite.Url() : QUrl();
    vip = preset && preset->avatarVip;
    avatarEquiped = false;
    locked = vip && UserProperty::Vip().AsInt() == 0;
    emit changed();
}

void AvatarItem::SelectAvatar() {
    Guarded([this] {
        // Reads VIP afresh instead of using locked, which is only as recent as the last
        // SetupAvatar, so a user who has become VIP since then gets through.
        if (vip && UserProperty::Vip().AsInt() == 0) {
            ConfirmDialog::ShowOneButtonNoQueue(
                "Buy Vip", "Buy vip to own beautiful and cool Avatars.", {}, "Yes");
            return;
        }
        UserSaveData::Ins().ChangeUserAvatar(avatarID);
        GameBroker::Notify({"EquipAvatar"});
    });
}

void UIChangeNameButton::OnClick(const QString& inputName) {
    if (!inputName.isEmpty())
        UserProperty::SetName(inputName);
}

} // namespace vela
