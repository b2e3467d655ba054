/*
 * Lets the user choose the speech voice by language, gender and name, and hear a sample. Each
 * choice narrows the lists below it: a new language refills genders and names, a new gender
 * refills names, and the first entry of each refilled list is selected. Every change is applied to
 * the speech settings at once, so closing the popup needs no confirmation. The preview state
 * follows the player's stop event, which is hooked only for the length of a sample.
 */
#include "app/chat/voice/bot_chat_option_popup.h"

#include "app/backend/config/game_config.h"
#include "app/backend/records/ivra_local_data.h"
#include "app/chat/speech/ivra_speech_controller.h"
#include "app/chat/speech/text_to_speech.h"
#include "app/common/dialogs/mini_notification_popup.h"

namespace vela {
namespace {

constexpr auto kName = "BotChatOption";

// Holds the popup from OnShow() to OnHide(); the QPointer also clears itself if the popup is
// destroyed.
struct OpenPopup {
    QPointer<BotChatOptionPopup> popup;
};

} // namespace

BotChatOptionPopup* BotChatOptionPopup::Ins() {
    const auto* open = Runtime::Current().Find<OpenPopup>();
    return open ? open->popup.data() : nullptr;
}

void BotChatOptionPopup::Show() {
    if (!Ins())
        BasePopup::Show<BotChatOptionPopup>(kName, PopupShowMethod::QUEUE);
}

void BotChatOptionPopup::OnCreate() {
    BasePopup::OnCreate();
    // Ends any speech that is still playing, as the preview refuses to start while the player is
    // busy.
    OnClickButtonStopSpeech();
}

void BotChatOptionPopup::OnShow() {
    BasePopup::OnShow();
    Runtime::Current().Get<OpenPopup>().popup = this;
    // Stays false until OnShowDone(), so the popup cannot be dismissed while it is still
    // appearing.
    dismissible = false;
    emit dismissibleChanged();
    const GameConfig& config = GameConfig::Ins();
    AllLanguagesSpeech = config.GetModulesLanguageSpeech();
    IvraLocalData& saved = IvraLocalData::Ins();
    // On first use the default voice is saved before the choices are read, so the lists do not
    // open without a selection.
    if (saved.LanguageSpeech.isEmpty())
        saved.SaveSpeechData(config.DefaultSpeechModule);
    chooseLanguageSpeech = saved.LanguageSpeech;
    chooseGenderSpeech = saved.GenderSpeech;
    chooseVoiceNameSpeech = saved.VoiceNameSpeech;
    Apply();
    SettingSpeech();
}

void BotChatOptionPopup::OnShowDone() {
    BasePopup::OnShowDone();
    dismissible = true;
    emit dismissibleChanged();
}

void BotChatOptionPopup::OnHide() {
    // Another popup may have registered itself meanwhile; its entry must not be cleared.
    if (Ins() == this)
        Runtime::Current().Get<OpenPopup>().popup = nullptr;
    BasePopup::OnHide();
}

// Fills the three lists around the present choices and, unlike the change handlers, selects
// nothing new.
void BotChatOptionPopup::SettingSpeech() {
    languages = GameConfig::Ins().GetLanguagesSpeech();
    genders = GameConfig::GetGendersSpeech(VoicesOfLanguage());
    FillVoices();
}

const std::vector<TextToSpeechData>& BotChatOptionPopup::VoicesOfLanguage() const {
    // Static, because the method returns a reference, which must stay valid when the language is
    // unknown.
    static const std::vector<TextToSpeechData> none;
    const auto* voices = AllLanguagesSpeech.Find(chooseLanguageSpeech);
    return voices ? *voices : none;
}

void BotChatOptionPopup::FillVoices() {
    voiceNames = GameConfig::GetVoiceNameSpeech(VoicesOfLanguage(), chooseGenderSpeech);
    emit choicesChanged();
}

void BotChatOptionPopup::OnChangeLanguageSpeech(int index) {
    // Guards against the -1 that a list without a selection can report, and against an index from
    // a longer, earlier list.
    if (index < 0 || index >= languages.size())
        return;
    chooseLanguageSpeech = languages[index];
    genders = GameConfig::GetGendersSpeech(VoicesOfLanguage());
    // value(0) gives an empty string for an empty list, where genders[0] would be out of range.
    // With the genders "F" and "M", "F" is chosen and only its voices are listed next.
    chooseGenderSpeech = genders.value(0);
    voiceNames = GameConfig::GetVoiceNameSpeech(VoicesOfLanguage(), chooseGenderSpeech);
    chooseVoiceNameSpeech = voiceNames.value(0);
    emit choicesChanged();
    Apply();
}

void BotChatOptionPopup::OnChangeGenderSpeech(int index) {
    if (index < 0 || index >= genders.size())
        return;
    // The language stays, but the old voice name may not exist for this gender, so the first one
    // listed replaces it.
    chooseGenderSpeech = genders[index];
    voiceNames = GameConfig::GetVoiceNameSpeech(VoicesOfLanguage(), chooseGenderSpeech);
    chooseVoiceNameSpeech = voiceNames.value(0);
    emit choicesChanged();
    Apply();
}

void BotChatOptionPopup::OnChangeVoiceNameSpeech(int index) {
    if (index < 0 || index >= voiceNames.size())
        return;
    chooseVoiceNameSpeech = voiceNames[index];
    emit choicesChanged();
    Apply();
}

void BotChatOptionPopup::Apply() {
    // A combination that is not configured leaves the voice in use as it was.
    IvraCore::TextToSpeech::Ins().VoiceSetting(chooseLanguageSpeech, chooseGenderSpeech,
                                               chooseVoiceNameSpeech);
}

void BotChatOptionPopup::OnClickButtonPreviewSpeech() {
    IvraSpeechController& player = IvraSpeechController::Ins();
    if (player.IsPlaying()) {
        MiniNotificationPopup::Show(qtTrId("TXT_SPEECH_BUSY"));
        return;
    }
    IvraCore::TextToSpeech::Ins().PlaySampleSpeech();
    SetPreviewing(true);
    // Hooked only after the sample was started, so a stop event raised during that call does not
    // end this preview.
    player.onStop.Add(this, &BotChatOptionPopup::IvraSpeechFinish);
}

void BotChatOptionPopup::IvraSpeechFinish() {
    SetPreviewing(false);
    // Unhooks itself, so that later clips from the chat do not reach this popup.
    IvraSpeechController::Ins().onStop.Remove(this, &BotChatOptionPopup::IvraSpeechFinish);
}

void BotChatOptionPopup::OnClickButtonStopSpeech() {
    IvraCore::TextToSpeech::Ins().Stop();
    // Called directly so the preview state is reset even if the player had nothing to stop. A
    // second call through the stop event changes nothing.
    IvraSpeechFinish();
}

void BotChatOptionPopup::SetPreviewing(bool on) {
    // std::exchange returns the old value, so the signal goes out only on a real change.
    if (std::exchange(previewing, on) != on)
        emit previewingChanged();
}

} // namespace vela
