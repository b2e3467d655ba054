/*
 * Requests speech for the button's text, then saves the clip and plays it through the older
 * player.
 */
#include "app/chat/speech/ui_button_audio.h"

#include "app/backend/client/game_service.h"
#include "app/backend/manager/game_manager.h"

namespace vela {

// `spoken` is a copy, so changing `text` during the request does not affect it.
Task<> UIButtonAudio::Speak(QString spoken) {
    const auto answer = co_await GameService::GetSpeechData(spoken, "vi-VN", "vi-VN-Neural2-A");
    // A failed or empty answer ends here, before the player's file is touched.
    if (!answer || !answer->Succeeded() || answer->data->data.empty())
        co_return;
    const std::vector<quint8>& audio = answer->data->data;
    GoogleTTSControler::SaveAudioClip(
        QByteArray(reinterpret_cast<const char*>(audio.data()), qsizetype(audio.size())), {},
        false);
    co_await GameManager::Ins().googleTTS.LoadAndPlay({});
}

} // namespace vela
