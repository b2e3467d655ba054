/*
 * Writes a chosen avatar or voice into the record's fields and saves at once.
 */
#include "app/backend/records/ivra_local_data.h"

#include "app/backend/manager/game_broker.h"

namespace vela {

void IvraLocalData::SaveAvatarWithId(int id) {
    if (id <= 0)
        return;
    isUseLocalAvatar = false;
    avatarId = id;
    pathLocalAvatar.clear();
    Save();
}

// Leaves avatarId as it was, whereas SaveAvatarWithId clears the path.
void IvraLocalData::SaveAvatarWithPath(const QString& path) {
    if (path.isEmpty())
        return;
    isUseLocalAvatar = true;
    pathLocalAvatar = path;
    Save();
}

void IvraLocalData::SaveSpeechData(const TextToSpeechData& voice) {
    LanguageSpeech = voice.Language;
    GenderSpeech = voice.SSMLGender;
    VoiceNameSpeech = voice.VoiceName;
    Save();
    // Comes last, so that whoever is notified finds the new voice in the fields.
    GameBroker::Notify({"OnChangeLanguge"});
}

} // namespace vela
