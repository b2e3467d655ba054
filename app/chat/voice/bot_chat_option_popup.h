#pragma once

#include "app/backend/config/character_records.h"
#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// The voice settings: language, then gender, then voice, with a sample to listen to. Every
/// change is saved at once. Opening and closing it stop whatever is being read aloud.
class BotChatOptionPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList languages READ Languages NOTIFY choicesChanged)
    Q_PROPERTY(QStringList genders READ Genders NOTIFY choicesChanged)
    Q_PROPERTY(QStringList voiceNames READ VoiceNames NOTIFY choicesChanged)
    /// Each is -1 when the current choice is not among the options.
    Q_PROPERTY(int languageIndex READ LanguageIndex NOTIFY choicesChanged)
    Q_PROPERTY(int genderIndex READ GenderIndex NOTIFY choicesChanged)
    Q_PROPERTY(int voiceNameIndex READ VoiceNameIndex NOTIFY choicesChanged)
    /// The stop button shows in place of the preview button.
    Q_PROPERTY(bool previewing READ Previewing NOTIFY previewingChanged)

public:
    static BotChatOptionPopup* Ins();
    static void Show();

    const QStringList& Languages() const { return languages; }
    const QStringList& Genders() const { return genders; }
    const QStringList& VoiceNames() const { return voiceNames; }
    int LanguageIndex() const { return languages.indexOf(chooseLanguageSpeech); }
    int GenderIndex() const { return genders.indexOf(chooseGenderSpeech); }
    int VoiceNameIndex() const { return voiceNames.indexOf(chooseVoiceNameSpeech); }
    bool Previewing() const { return previewing; }

    void SettingSpeech();
    Q_INVOKABLE void OnChangeLanguageSpeech(int index);
    Q_INVOKABLE void OnChangeGenderSpeech(int index);
    Q_INVOKABLE void OnChangeVoiceNameSpeech(int index);
    Q_INVOKABLE void OnClickButtonPreviewSpeech();
    Q_INVOKABLE void OnClickButtonStopSpeech();
    void IvraSpeechFinish();

    QString chooseLanguageSpeech;
    QString chooseGenderSpeech;
    QString chooseVoiceNameSpeech;
    OrderedMap<QString, std::vector<TextToSpeechData>> AllLanguagesSpeech;

signals:
    void choicesChanged();
    void previewingChanged();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override { OnClickButtonStopSpeech(); }
    void OnHide() override;

    const std::vector<TextToSpeechData>& VoicesOfLanguage() const;
    void FillVoices();
    void Apply();
    void SetPreviewing(bool on);

    QStringList languages;
    QStringList genders;
    QStringList voiceNames;
    bool previewing = false;
};

} // namespace vela
