/*
 * Shows the user's name and avatar, and runs the page that edits them. The two display components
 * subscribe to the stored records and refresh when these change. The settings page works on its
 * own copies, loaded in OnEnable, and writes them back only in OnButtonSaveClicked, whose Notify
 * makes the avatar display follow. Names fall back from the local one to the cloud account's and
 * then the backend's.
 */
#include "app/screens/account/profile_views.h"

#include "app/backend/client/game_service.h"
#include "app/backend/config/game_config.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/ivra_local_data.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/pictures/upload_image.h"
#include "app/screens/account/account_tab.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/core/util/string_ext.h"
#include "framework/data/records/user_data.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

QUrl PresetPicture(int id) {
    const AvatarConfig* preset = GameConfig::Ins().FindAvatarConfig(id);
    return preset ? preset->avatarSprite.Url() : QUrl();
}

QUrl LocalPicture(const QString& path) {
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

} // namespace

void UIUserName::OnEnable() {
    UserData::Ins().Subscribe(
        QString::number(UserProperty::kName), WhileActive(),
        [this](BaseUserData&) { OnNameChanged(); }, true);
    // The next user, after a sign-in, may bring a name of their own.
    GameEvents::Named("GoToMain").Add(WhileActive(), [this] { OnNameChanged(); });
}

// Only an empty local name is filled in, so a chosen name is never replaced here. The fallback is
// stored, not just displayed, so later calls find it as the local name.
void UIUserName::OnNameChanged() {
    if (UserProperty::LocalName().isEmpty()) {
        const auto cloudUser = Authenticate::Auth().CurrentUser();
        if (cloudUser && !cloudUser->displayName.isEmpty())
            UserProperty::SetLocalName(cloudUser->displayName);
        else if (const auto& backendUser = GameService::UserData())
            UserProperty::SetLocalName(backendUser->Name());
    }
    SetProperty(this, tmpName, UserProperty::LocalName(), &UIUserName::changed);
}

void UIUserAvatar::OnEnable() {
    const IvraLocalData& choice = IvraLocalData::Ins();
    isUseLocalAvatar = choice.isUseLocalAvatar;
    pathLocalAvatar = choice.pathLocalAvatar;
    avatarId = choice.avatarId;
    // A new choice is saved at once, and this follows it.
    IvraLocalData::Ins().Subscribe(
        {}, WhileActive(),
        [this](BaseUserData&) {
            const IvraLocalData& saved = IvraLocalData::Ins();
            isUseLocalAvatar = saved.isUseLocalAvatar;
            pathLocalAvatar = saved.pathLocalAvatar;
            avatarId = saved.avatarId;
            LoadAvatar();
        },
        false);
    // The first load is done by hand, after the three fields have been copied from the saved
    // choice.
    LoadAvatar();
}

void UIUserAvatar::LoadAvatar() {
    SetProperty(this, source,
                isUseLocalAvatar ? LocalPicture(pathLocalAvatar) : PresetPicture(avatarId),
                &UIUserAvatar::changed);
}

void UIUserSettings::OnCreate() {
    if (uploadImage)
        uploadImage->onLoadLocalImage.Add(this, [this](const QString& path, const QImage& picture) {
            LoadLocalAvatarComplete(path, !picture.isNull());
        });
}

void UIUserSettings::OnEnable() {
    // Reloads the copies each time the page is enabled, so edits that were not saved are dropped.
    SetProperty(this, inputUserName, UserProperty::LocalName(),
                &UIUserSettings::inputUserNameChanged);
    const IvraLocalData& choice = IvraLocalData::Ins();
    isUseLocalAvatar = choice.isUseLocalAvatar;
    pathLocalAvatar = choice.pathLocalAvatar;
    avatarId = choice.avatarId;
    LoadConfig();
    LoadAvatar();
}

void UIUserSettings::LoadConfig() {
    emit avatarChanged();
}

QVariantList UIUserSettings::Avatars() const {
    QVariantList presets;
    for (const AvatarConfig& preset : GameConfig::Ins().avatarsConfigs) {
        // Presets without a picture are left out, so the page never offers a blank choice.
        if (!preset.avatarSprite.Url().isEmpty())
            presets.append(
                QVariantMap{{"avatarID", preset.avatarID}, {"source", preset.avatarSprite.Url()}});
    }
    return presets;
}

void UIUserSettings::LoadAvatar() {
    if (isUseLocalAvatar && uploadImage) {
        uploadImage->LoadImage(pathLocalAvatar);
    } else {
        // Clears the user's own picture from the uploader before the preset takes its place.
        if (uploadImage)
            uploadImage->SetDefaultAvatar();
        preview = PresetPicture(avatarId);
    }
    emit avatarChanged();
}

// Settles which kind of avatar is in use once a picture has been tried. Only a picture that loaded
// resets avatarId to -1. With preset 3 chosen, an empty or unreadable path leaves avatarId at 3
// and isUseLocalAvatar false, so preset 3 is still the selection.
void UIUserSettings::LoadLocalAvatarComplete(const QString& path, bool loaded) {
    pathLocalAvatar = path;
    if (path.isEmpty()) {
        isUseLocalAvatar = false;
    } else {
        isUseLocalAvatar = loaded;
        if (loaded)
            avatarId = -1;
    }
    emit avatarChanged();
}

void UIUserSettings::OnChooseAvatarConfig(int id) {
    Log::Info(QString("Avatar %1 becomes %2").arg(avatarId).arg(id));
    isUseLocalAvatar = false;
    pathLocalAvatar.clear();
    avatarId = id;
    ShowPreset();
}

void UIUserSettings::ShowPreset() {
    if (uploadImage)
        uploadImage->SetDefaultAvatar();
    preview = PresetPicture(avatarId);
    emit avatarChanged();
}

void UIUserSettings::OnButtonSaveClicked() {
    Guarded([this] {
        // A longer name is cut without a message: 30 characters are stored as the first 24.
        UserProperty::SetLocalName(StringExt::Left(inputUserName, kMaxNameLength));
        UserProperty::Save();
        IvraLocalData& choice = IvraLocalData::Ins();
        if (isUseLocalAvatar)
            choice.SaveAvatarWithPath(pathLocalAvatar);
        else
            choice.SaveAvatarWithId(avatarId);
        // Comes after the choice is saved, because subscribers such as UIUserAvatar read the saved
        // fields when they are told.
        choice.Notify();
        if (uIUser)
            uIUser->BackToMainSetting();
        // Must follow SetLocalName, since the cloud profile takes its name from there.
        UpdateCloudProfile();
    });
}

Task<> UIUserSettings::UpdateCloudProfile() {
    const auto user = Authenticate::Auth().CurrentUser();
    if (!user)
        co_return;
    // Save does not wait for this task, so a failure is handled here. The local name and avatar
    // are already stored by then and stay as saved.
    try {
        // Passes the current photo address back, so only the name is changed.
        co_await Authenticate::Auth().UpdateProfile(UserProperty::LocalName(), user->photoUrl);
        MiniNotificationPopup::Show(qtTrId("TXT_PROFILE_UPDATED"));
    } catch (const std::exception& error) {
        Log::Warning(QString("UpdateUserProfileAsync encountered an error: ") + error.what());
        MiniNotificationPopup::Show(qtTrId("TXT_PROFILE_NOT_UPDATED"));
    }
}

} // namespace vela
