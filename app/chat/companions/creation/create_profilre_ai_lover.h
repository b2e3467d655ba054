#pragma once

#include "app/chat/companions/ai_lovers_manager.h"
#include "app/common/pictures/upload_image.h"

namespace vela {

/// What the form has gathered.
struct ProfilreAILoverData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int avatarId MEMBER AvatarID)
    Q_PROPERTY(QString botName MEMBER botName)
    Q_PROPERTY(QString role MEMBER role)
    Q_PROPERTY(QStringList personalList MEMBER personalList)
    Q_PROPERTY(QStringList hobbyList MEMBER hobbyList)
    Q_PROPERTY(int gender MEMBER gender)

public:
    int AvatarID = 0;
    QString botName;
    QString role;
    /// These two are in the order chosen.
    QStringList personalList;
    QStringList hobbyList;
    /// 0 is male and 1 female.
    int gender = 0;
    /// A picked picture, which only the form shows: the companion gets the avatar `AvatarID`.
    QImage Avatar;
};

/// The form that makes a companion. It is empty whenever it shows.
class CreateProfilreAILover : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::AILoversManager* aILoversManager MEMBER aILoversManager)
    Q_PROPERTY(vela::ProfilreAILoverData profile READ Profile NOTIFY profileChanged)
    /// Those of the chosen gender. Each has `id`, `name` and `icon`.
    Q_PROPERTY(QVariantList avatars MEMBER avatars NOTIFY avatarsChanged)
    Q_PROPERTY(vela::UploadImageV2* uploadImageV2 MEMBER UploadImageV2)
    /// The tile of the picked picture.
    Q_PROPERTY(bool pictureShown READ PictureShown NOTIFY pictureChanged)
    Q_PROPERTY(bool pictureSelected READ PictureSelected NOTIFY pictureChanged)

public:
    const ProfilreAILoverData& Profile() const { return ProfileData; }

    void ResetProfile();
    Q_INVOKABLE void SetBotName(const QString& name) { Set(ProfileData.botName, name); }
    /// Also takes the selection from the picked picture.
    Q_INVOKABLE void SetAvatar(int id);
    /// Selects the picked picture.
    Q_INVOKABLE void SelectPicture();
    void OnLoadLocalImage(const QString& path, const QImage& picture);
    bool PictureShown() const { return pictureShown; }
    bool PictureSelected() const { return pictureSelected; }
    /// Also chooses the first avatar of that gender.
    Q_INVOKABLE void SetGender(int gender);
    void SetPersonality(const QStringList& list) { Set(ProfileData.personalList, list); }
    void SetHobby(const QStringList& list) { Set(ProfileData.hobbyList, list); }
    void SetRole(const QString& role) { Set(ProfileData.role, role); }

    Q_INVOKABLE void ButtonCharacterOnClick();
    Q_INVOKABLE void ButtonHobbiesOnClick();
    Q_INVOKABLE void ButtonInteractionOnClick();
    Q_INVOKABLE void ButtonBackOnClick() { aILoversManager->BackToList(); }
    Q_INVOKABLE void CreateBot() { Create(ProfileData); }

    /// Tells the user of the first thing that is missing. True when it did.
    bool CheckProfileData() const;

signals:
    void profileChanged();
    void avatarsChanged();
    void pictureChanged();

private:
    void OnCreate() override;
    void OnEnable() override { ResetProfile(); }
    void SetPicture(bool shown, bool selected);

    void LoadAvatar(bool isFamale);
    Task<> Create(ProfilreAILoverData profile);

    template <class T>
    void Set(T& field, const T& value) {
        field = value;
        emit profileChanged();
    }

    /// A save callback for a popup, which may outlive the form.
    template <class Setter>
    auto SaveWith(Setter setter) {
        return [form = QPointer(this), setter](const auto& chosen) {
            if (form)
                std::invoke(setter, *form, chosen);
        };
    }

    AILoversManager* aILoversManager = nullptr;
    ProfilreAILoverData ProfileData;
    QVariantList avatars;
    /// The picker, which also holds the picture.
    vela::UploadImageV2* UploadImageV2 = nullptr;
    bool pictureShown = false;
    bool pictureSelected = false;
};

} // namespace vela
