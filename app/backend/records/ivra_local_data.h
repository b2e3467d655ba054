#pragma once

#include "app/backend/config/character_records.h"
#include "framework/data/store/user_record.h"

namespace vela {

/// The chosen voice and avatar, and whether the intro is still to be seen. Kept on the device only.
class IvraLocalData : public UserRecord<IvraLocalData> {
public:
    /// An id below 1, or an empty path, changes nothing.
    void SaveAvatarWithId(int id);
    void SaveAvatarWithPath(const QString& path);
    /// Also notifies the broker's "OnChangeLanguge".
    void SaveSpeechData(const TextToSpeechData& voice);

    bool isUseLocalAvatar = false;
    int avatarId = 1;
    QString pathLocalAvatar;
    bool isFirstOpen = true;
    QString LanguageSpeech;
    QString GenderSpeech;
    QString VoiceNameSpeech;

private:
    void OnLoad() override { avatarId = std::max(avatarId, 1); }

    BOOST_DESCRIBE_CLASS(IvraLocalData, (),
                         (isUseLocalAvatar, avatarId, pathLocalAvatar, isFirstOpen, LanguageSpeech,
                          GenderSpeech, VoiceNameSpeech),
                         (), ())
};

} // namespace vela
