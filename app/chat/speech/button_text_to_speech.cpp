/*
 * Hands a message's text to the speech cache on a click and mirrors the state of the shared
 * IvraSpeechController.
 */
#include "app/chat/speech/button_text_to_speech.h"

#include "app/backend/manager/tracking_vela_manager.h"
#include "app/chat/speech/ivra_speech_controller.h"
#include "app/chat/speech/text_to_speech.h"

namespace vela {

void ButtonTextToSpeech::OnCreate() {
    connect(&IvraSpeechController::Ins(), &IvraSpeechController::playingChanged, this,
            &ButtonTextToSpeech::playingChanged);
}

bool ButtonTextToSpeech::Playing() const {
    // The state belongs to the one controller, so a button reports true while another message's
    // clip plays too.
    return IvraSpeechController::Ins().IsPlaying();
}

void ButtonTextToSpeech::OnButtonClicked() {
    TrackingVelaManager::SendEventUsingFeature("t2sp");
    IvraCore::TextToSpeech::Ins().PlayAudio(text, channelId, [](const QString& name) {
        Log::Info("Speech: " + IvraSpeechController::GetAudioPath(name));
    });
}

} // namespace vela
