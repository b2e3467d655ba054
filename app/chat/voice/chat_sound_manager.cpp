/*
 * Turns speech into text for the voice chat's input and keeps the listening frame and the pulsing
 * button in step with the recogniser. A press on the button starts a recording through
 * ChatSoundManager; the recogniser then reports back through the handlers hooked up in OnCreate,
 * and a result, a failure or a second press closes the frame and resets the ring. The recogniser
 * is a shared singleton, so its language is set here from the saved voice, or else from the user's
 * country.
 */
#include "app/chat/voice/chat_sound_manager.h"

#include "app/backend/config/game_config.h"
#include "app/backend/manager/game_broker.h"
#include "app/backend/manager/tracking_vela_manager.h"
#include "app/backend/records/ivra_local_data.h"
#include "app/chat/voice/bot_chat_option_popup.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "framework/data/records/user_data.h"

namespace vela {
namespace {

constexpr auto kLanguageScope = "OnChangeLanguge";

} // namespace

// The ring's state decides what a press means: while it pulses, the press stops the recording,
// otherwise it starts one. With no manager bound, a press does nothing.
void UISpeechButton::OnPress() {
    if (!chatSoundManager)
        return;
    if (isShowEffect) {
        ResetEffect();
        return chatSoundManager->StopRecording();
    }
    scale = 1;
    isShowEffect = true;
    SetUpdating(true);
    emit effectChanged();
    chatSoundManager->StartRecording();
    TrackingVelaManager::SendEventUsingFeature("sp2t");
}

void UISpeechButton::ResetEffect() {
    isShowEffect = false;
    scale = 1;
    SetUpdating(false);
    emit effectChanged();
}

// The speed changes only outside the band from scaleEffect - 0.1 to scaleEffect, and holds inside
// it. With the defaults of 1 and 2, the ring grows from 1 to 2 in about a second, then swings
// between roughly 1.9 and 2.
void UISpeechButton::OnFrame() {
    scale += Clock::Ins().DeltaTime() * speed;
    if (scale > scaleEffect)
        speed = -speedEffect;
    else if (scale < scaleEffect - 0.1f)
        speed = speedEffect;
    emit effectChanged();
}

void ChatSoundManager::OnCreate() {
    SpeechRecognizer& recognizer = SpeechRecognizer::Ins();
    recognizer.showDialog = false;
    recognizer.result.Add(this, &ChatSoundManager::OnResultSpeech);
    recognizer.partialResult.Add(this, &ChatSoundManager::OnPartialResult);
    recognizer.endOfSpeech.Add(this, &ChatSoundManager::OnEndOfSpeech);
    recognizer.failed.Add(this, &ChatSoundManager::OnRecognizerFailed);
}

void ChatSoundManager::OnEnable() {
    Init();
    ShowTabSound();
    GameBroker::Subscribe(kLanguageScope, this, &ChatSoundManager::OnChangeLanguage, true);
    SetFrame(false, false);
}

void ChatSoundManager::OnDisable() {
    GameBroker::Unsubscribe(kLanguageScope, this, &ChatSoundManager::OnChangeLanguage);
    // A recording must not outlive the tab, whose frame and button are the means to stop it.
    if (frameSpeech)
        StopRecording();
    ChatTextManager::OnDisable();
}

void ChatSoundManager::ShowTabSound() {
    List()->InitList(UIChatTextOSA::History(kConversation));
}

void ChatSoundManager::OnClickButtonChatOption() {
    BotChatOptionPopup::Show();
}

void ChatSoundManager::Chat(const QString& chat, bool addNewChat) {
    TrackingVelaManager::SendEventUsingFeature("vchat");
    Converse(GameService::Chat(chat, true), kConversation, chat, addNewChat);
}

// The frame opens before the recogniser starts, so that a failure reported during that call closes
// it instead of being overwritten.
void ChatSoundManager::StartRecording() {
    SetFrame(true, false);
    if (!fallbackLanguage.isEmpty())
        MiniNotificationPopup::Show(qtTrId("TXT_VOICE_DICTATION_FALLBACK")
                                        .arg(QLocale(fallbackLanguage).nativeLanguageName()));
    SpeechRecognizer::Ins().StartRecording(qtTrId("TXT_VOICE_SPEAK_ANY"));
}

void ChatSoundManager::StopRecording() {
    SetFrame(false, false);
    if (uISpeechButton)
        uISpeechButton->ResetEffect();
    SpeechRecognizer::Ins().StopRecording();
}

// Empty text leaves the input as it was, but the focus request and the closing of the frame still
// follow.
void ChatSoundManager::OnResultSpeech(const QString& text) {
    if (!text.isEmpty())
        SetInput(text);
    emit inputFocusRequested();
    SetFrame(false, false);
    if (uISpeechButton)
        uISpeechButton->ResetEffect();
}

// The partial text is not used; it only proves that speech is coming in. Repeats cost nothing,
// since SetFrame drops a state that has not changed.
void ChatSoundManager::OnPartialResult(const QString&) {
    SetFrame(true, true);
}

// Leaves the frame open: it closes when the result or a failure arrives.
void ChatSoundManager::OnEndOfSpeech() {
    SpeechRecognizer::Ins().StopRecording();
}

void ChatSoundManager::OnRecognizerFailed(SpeechRecognizer::Failure failure) {
    SetFrame(false, false);
    if (uISpeechButton)
        uISpeechButton->ResetEffect();
    MiniNotificationPopup::Show(qtTrId(failure == SpeechRecognizer::Failure::NoMicrophone
                                           ? "TXT_VOICE_NO_MICROPHONE"
                                           : "TXT_VOICE_NO_MODEL"));
}

void ChatSoundManager::OnChangeLanguage(GameManager&) {
    Setting(GetLanguge());
}

// Compares only the part before the first hyphen, in lower case. If "en-GB" is asked for and
// "en-US" is used, both give "en" and no notice is due; if "vi-VN" gets "en-US", the fallback
// becomes "en-US" and StartRecording names it. An empty code on either side clears the fallback.
void ChatSoundManager::Setting(const QString& languageCode) {
    const QString used = SpeechRecognizer::Ins().SetLanguage(languageCode);
    const auto primary = [](const QString& code) { return code.section('-', 0, 0).toLower(); };
    fallbackLanguage =
        !used.isEmpty() && !languageCode.isEmpty() && primary(used) != primary(languageCode)
            ? used
            : QString();
}

QString ChatSoundManager::GetLanguge() {
    const IvraLocalData& saved = IvraLocalData::Ins();
    if (const TextToSpeechData* voice = GameConfig::Ins().FindTTSModule(
            saved.LanguageSpeech, saved.GenderSpeech, saved.VoiceNameSpeech))
        return voice->LanguageCode;
    return GetLangugeCode();
}

// Treats the saved value as a territory, not a language: "VN" matches the locale vi_VN and gives
// "vi-VN". Where a country has several locales, the first in Qt's list wins. An empty or unmatched
// value gives an empty code.
QString ChatSoundManager::GetLangugeCode() {
    const QString country = UserData::Language();
    if (country.isEmpty())
        return {};
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString name = locale.name();
        if (name.section('_', 1, 1).compare(country, Qt::CaseInsensitive) == 0)
            return QString(name).replace('_', '-');
    }
    return {};
}

void ChatSoundManager::SetFrame(bool shown, bool heard) {
    if (frameSpeech == shown && speechHeard == heard)
        return;
    frameSpeech = shown;
    speechHeard = heard;
    emit listeningChanged();
}

} // namespace vela
