/*
 * Turns a text into speech by way of a cache name: a clip already in the cache is played at once,
 * any other is requested from the backend, saved and then played. The language code and voice name
 * are what requests use, while `CurrentSetting` holds the full configured voice and supplies the
 * sample. The VoiceSetting() overloads keep these in step and save a configured choice for the
 * next start.
 */
#include "app/chat/speech/text_to_speech.h"

#include "app/backend/client/game_service.h"
#include "app/backend/config/game_config.h"
#include "app/backend/records/ivra_local_data.h"
#include "app/chat/speech/ivra_speech_controller.h"
#include "app/common/dialogs/mini_notification_popup.h"

#include <QCryptographicHash>

namespace vela::IvraCore {
namespace {

constexpr auto kDefaultLanguageCode = "vi-VN";
constexpr auto kDefaultVoiceName = "vi-VN-Neural2-A";

} // namespace

TextToSpeech::TextToSpeech() {
    const IvraLocalData& saved = IvraLocalData::Ins();
    const TextToSpeechData* voice = GameConfig::Ins().FindTTSModule(
        saved.LanguageSpeech, saved.GenderSpeech, saved.VoiceNameSpeech);
    if (!voice)
        return;
    // Set directly and not through VoiceSetting(), which would write the same choice back to the
    // saved data.
    CurrentSetting = *voice;
    LanguageCode = voice->LanguageCode;
    VoiceName = voice->VoiceName;
    Log::Info(QString("The voice is %1, %2").arg(voice->Language, voice->VoiceName));
}

void TextToSpeech::PlayAudio(const QString& text, const QString& channelId,
                             std::function<void(const QString&)> callback) {
    // Still empty when the constructor found no configured voice and none has been set since.
    if (LanguageCode.isEmpty())
        VoiceSetting(kDefaultLanguageCode, kDefaultVoiceName);
    ProcessAudio(text, channelId, std::move(callback));
}

// Takes its arguments by value, because the task may outlive the caller's strings while it waits
// for the backend.
Task<> TextToSpeech::ProcessAudio(QString text, QString channelId,
                                  std::function<void(const QString&)> callback) {
    const QString name = CacheName(text, channelId);
    // Told before the cache is checked, so the caller learns the name even if the request then
    // fails and nothing plays.
    if (callback)
        callback(name);
    IvraSpeechController& player = IvraSpeechController::Ins();
    if (player.IsExitsAudio(name))
        co_return player.LoadAndPlay(name);
    const auto answer = co_await GameService::GetSpeechData(text, LanguageCode, VoiceName);
    // Nothing is saved on a failure or an empty clip, so the next attempt asks the backend again
    // and does not find a useless file.
    if (!answer || !answer->Succeeded() || answer->data->data.empty())
        co_return;
    const std::vector<quint8>& audio = answer->data->data;
    // The QByteArray copies the bytes. The save is awaited because LoadAndPlay() below looks the
    // clip up by the same name.
    co_await player.SaveAudioClip(
        QByteArray(reinterpret_cast<const char*>(audio.data()), qsizetype(audio.size())), name);
    IvraSpeechController::Ins().LoadAndPlay(name);
}

void TextToSpeech::VoiceSetting(const QString& language, const QString& gender,
                                const QString& voiceName) {
    if (const TextToSpeechData* voice =
            GameConfig::Ins().FindTTSModule(language, gender, voiceName))
        VoiceSetting(*voice);
}

void TextToSpeech::VoiceSetting(const QString& languageCode, const QString& voiceName) {
    // Set before the lookup, so that requests use these names even when the configuration does not
    // know them. `CurrentSetting` then keeps the earlier voice.
    LanguageCode = languageCode;
    VoiceName = voiceName;
    const TextToSpeechData* voice = GameConfig::Ins().FindTTSModule(languageCode, voiceName);
    if (!voice)
        return;
    CurrentSetting = *voice;
    IvraLocalData::Ins().SaveSpeechData(*voice);
}

void TextToSpeech::VoiceSetting(const TextToSpeechData& data) {
    CurrentSetting = data;
    LanguageCode = data.LanguageCode;
    VoiceName = data.VoiceName;
    IvraLocalData::Ins().SaveSpeechData(data);
}

void TextToSpeech::PlaySampleSpeech() {
    // The cast discards the result of Show(), since this method returns nothing.
    if (!CurrentSetting)
        return static_cast<void>(MiniNotificationPopup::Show(qtTrId("TXT_SPEECH_NO_VOICE")));
    IvraSpeechController::Ins().LoadAndPlayWithPath(CurrentSetting->SampleVoice);
}

void TextToSpeech::Stop() {
    IvraSpeechController::Ins().Stop();
}

QString TextToSpeech::HashString(const QString& text) {
    // The digest has 64 characters from 0-9 and a-f, however long the text is and whatever signs
    // it holds, which suits a file name. With the channel "c7", CacheName() gives "c7_" and those
    // 64 characters.
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace vela::IvraCore
