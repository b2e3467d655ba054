/*
 * Gathers the choices for a new companion, has the backend create it and opens a conversation with
 * it. The setters write to ProfileData and signal one change for the whole profile. An avatar and
 * a picked picture exclude each other as the selection, though the picture's tile can stay visible
 * unselected. Creation works on a copy of the profile, since the form empties itself whenever it
 * is shown again.
 */
#include "app/chat/companions/creation/create_profilre_ai_lover.h"

#include "app/backend/config/fixed_texts.h"
#include "app/backend/config/game_config.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_save_data.h"
#include "app/chat/answers.h"
#include "app/chat/companions/popups/choice_popups.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/loading/loading_popup.h"
#include "framework/ui/screens/failure_text.h"

namespace vela {
namespace {

constexpr int kCreationSeconds = 30;

void Notify(const QString& message) {
    ConfirmDialog::ShowOneButtonNoQueue(qtTrId("TXT_COMPANION_FORM_NOTICE"), message, {},
                                        qtTrId("TXT_COMPANION_YES"));
}

// The name, gender and avatar come from the backend's answer; the role, personalities and hobbies
// come from the form. The record's number is the count of companions before it is added, so with 5
// present it gets 5.
AILoverDataConfig NewRecord(const AiLoverNewData& created, const ProfilreAILoverData& profile) {
    AILoverDataConfig record(static_cast<int>(AllCompanions().size()));
    record.botId = created._id;
    record.botName = created.name;
    record.gender = created.gender;
    record.avatarId = created.avatar;
    record.role = profile.role;
    record.Personalitys = profile.personalList;
    record.Hobbys = profile.hobbyList;
    return record;
}

} // namespace

void CreateProfilreAILover::OnCreate() {
    UploadImageV2->onLoadLocalImage.Add(this, &CreateProfilreAILover::OnLoadLocalImage);
}

void CreateProfilreAILover::SetAvatar(int id) {
    // Passing the current pictureShown keeps the tile, so the user can go back to the picture.
    SetPicture(pictureShown, false);
    ProfileData.Avatar = {};
    Set(ProfileData.AvatarID, id);
}

void CreateProfilreAILover::SelectPicture() {
    if (!pictureShown)
        return;
    SetPicture(true, true);
    // Taken from the picker again, because SetAvatar() drops the form's copy.
    Set(ProfileData.Avatar, UploadImageV2->Picture());
}

void CreateProfilreAILover::OnLoadLocalImage(const QString& path, const QImage& picture) {
    // Without a path or a usable picture the current selection stands.
    if (path.isEmpty() || picture.isNull())
        return;
    // The tile has to be shown first, as SelectPicture() returns early without it.
    SetPicture(true, false);
    SelectPicture();
}

void CreateProfilreAILover::SetPicture(bool shown, bool selected) {
    if (pictureShown == shown && pictureSelected == selected)
        return;
    pictureShown = shown;
    pictureSelected = selected;
    emit pictureChanged();
}

void CreateProfilreAILover::ResetProfile() {
    // Sends no signal itself. SetGender() ends in SetAvatar(), which signals the change for all
    // the fields.
    ProfileData = {};
    SetGender(0);
}

void CreateProfilreAILover::SetGender(int gender) {
    ProfileData.gender = gender;
    LoadAvatar(gender == 1);
}

void CreateProfilreAILover::LoadAvatar(bool isFamale) {
    // Must come before SetAvatar(), which would otherwise keep the tile of the old picture
    // visible.
    SetPicture(false, false);
    avatars.clear();
    for (const AvatarLoverData& avatar : GameConfig::Ins().AvatarLoverDatas) {
        if (avatar.isFamale == isFamale)
            avatars.append(QVariantMap{
                {"id", avatar.id}, {"name", avatar.name}, {"icon", avatar.avatar.Url()}});
    }
    emit avatarsChanged();
    // With no avatar for this gender, value(0) is an invalid variant and the id becomes 0.
    SetAvatar(avatars.value(0).toMap().value("id").toInt());
}

void CreateProfilreAILover::ButtonCharacterOnClick() {
    Guarded([this] {
        CharacterPopup::Show(ProfileData.personalList,
                             SaveWith(&CreateProfilreAILover::SetPersonality));
    });
}

void CreateProfilreAILover::ButtonHobbiesOnClick() {
    Guarded([this] {
        HobbiesPopup::Show(ProfileData.hobbyList, SaveWith(&CreateProfilreAILover::SetHobby));
    });
}

void CreateProfilreAILover::ButtonInteractionOnClick() {
    Guarded([this] {
        InteractionsPopup::Show(ProfileData.role, SaveWith(&CreateProfilreAILover::SetRole));
    });
}

// True means that something is missing, so callers stop on true. With both name and hobbies empty,
// only the name is mentioned.
bool CreateProfilreAILover::CheckProfileData() const {
    const std::pair<bool, const char*> checks[] = {
        {ProfileData.botName.isEmpty(), "TXT_COMPANION_NEEDS_NAME"},
        {ProfileData.role.isEmpty(), "TXT_COMPANION_NEEDS_ROLE"},
        {ProfileData.personalList.isEmpty(), "TXT_COMPANION_NEEDS_PERSONALITY"},
        {ProfileData.hobbyList.isEmpty(), "TXT_COMPANION_NEEDS_HOBBY"}};
    for (const auto& [missing, message] : checks) {
        if (missing) {
            Notify(qtTrId(message));
            return true;
        }
    }
    return false;
}

Task<> CreateProfilreAILover::Create(ProfilreAILoverData profile) {
    if (CheckProfileData())
        co_return;
    // Remembers whose data this is. If that object is gone when the answer comes, nothing is
    // stored and no conversation opens.
    const Owner user = &UserSaveData::Ins();
    LoadingPopup::Show(kCreationSeconds);
    const auto created = co_await DataOf(GameService::CreateLover(
        UserProperty::LocalName(), profile.botName, profile.role, profile.personalList.join(','),
        profile.hobbyList.join(','), profile.gender, profile.AvatarID));
    // Before the checks, so that the popup goes on every path.
    LoadingPopup::Dismiss();
    if (!user.IsAlive())
        co_return;
    // An empty id would be the key of the general chat.
    if (!created || created->_id.isEmpty()) {
        Notify(FailureText(created.TooLarge(), NotificationDefine::TXT_ERR));
        co_return;
    }
    // Stored even if the form has been left, and before the conversation opens, as
    // StartWithLover() looks up the record for the role.
    UserSaveData::Ins().AddAILoverDatas(NewRecord(*created, profile));
    // After a long wait the user may have closed the popup and gone elsewhere.
    if (IsActive())
        aILoversManager->StartWithLover(created->_id, qtTrId("TXT_COMPANION_FIRST_HELLO"));
}

} // namespace vela
