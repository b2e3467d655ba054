#pragma once

#include "app/backend/namespace.h"
#include "app/common/pictures/upload_image.h"
#include "platform/engine/scene/component.h"

namespace vela {

class UIUserInfoTabItem;

/// Names the profile after the user who is signed in: their cloud account's display name, or else
/// the name that the backend's login gave. For each login and each link, after which the name of
/// the last user would contradict the account shown beside it.
void NameAfterSignedInUser();

/// The user's name. Until one is chosen it is the cloud account's, or else the backend's.
class UIUserName : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tmpName MEMBER tmpName NOTIFY changed)

signals:
    void changed();

protected:
    void OnEnable() override;

private:
    void OnNameChanged();

    QString tmpName;
};

/// The user's avatar: a picture of their own, or one of the presets.
class UIUserAvatar : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Empty for the default picture.
    Q_PROPERTY(QUrl source MEMBER source NOTIFY changed)

public:
    void LoadAvatar();

signals:
    void changed();

protected:
    void OnEnable() override;

private:
    bool isUseLocalAvatar = false;
    QString pathLocalAvatar;
    int avatarId = -1;
    QUrl source;
};

/// The profile page. It edits a copy of the name and the avatar, and stores them on Save.
class UIUserSettings : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UIUserInfoTabItem* uIUser MEMBER uIUser)
    /// Picks, reads and shows a picture of the user's own.
    Q_PROPERTY(vela::UploadImageV2* uploadImage MEMBER uploadImage)
    Q_PROPERTY(QString inputUserName MEMBER inputUserName NOTIFY inputUserNameChanged)
    /// The presets, each as {avatarID, source}.
    Q_PROPERTY(QVariantList avatars READ Avatars CONSTANT)
    /// The chosen preset, or -1 while a picture of the user's own is in use.
    Q_PROPERTY(int avatarId READ SelectedAvatarId NOTIFY avatarChanged)
    /// The preset's picture; while a picture of their own is in use, `uploadImage` shows it.
    Q_PROPERTY(QUrl preview MEMBER preview NOTIFY avatarChanged)
    Q_PROPERTY(bool usesLocalPicture MEMBER isUseLocalAvatar NOTIFY avatarChanged)

public:
    static constexpr int kMaxNameLength = 24;

    void LoadConfig();
    void LoadAvatar();
    Q_INVOKABLE void OnButtonSaveClicked();
    /// From the picture picker: `loaded` is whether the picture at `path` could be read.
    Q_INVOKABLE void LoadLocalAvatarComplete(const QString& path, bool loaded);
    Q_INVOKABLE void OnChooseAvatarConfig(int id);

    QVariantList Avatars() const;
    int SelectedAvatarId() const { return isUseLocalAvatar ? -1 : avatarId; }
    bool UsesLocalPicture() const { return isUseLocalAvatar; }

signals:
    void inputUserNameChanged();
    void avatarChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task<> UpdateCloudProfile();
    void ShowPreset();

    UIUserInfoTabItem* uIUser = nullptr;
    UploadImageV2* uploadImage = nullptr;
    QString inputUserName;
    bool isUseLocalAvatar = false;
    QString pathLocalAvatar;
    int avatarId = -1;
    QUrl preview;
};

} // namespace vela
