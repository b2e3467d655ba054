#pragma once

#include "app/backend/manager/game_manager.h"
#include "app/chat/tab/chat_text_manager.h"
#include "platform/ports/device/speech_recognizer.h"

namespace vela {

class ChatSoundManager;

/// The microphone button of the voice tab. A press starts or stops listening; while it listens its
/// ring pulses.
class UISpeechButton : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::ChatSoundManager* chatSoundManager MEMBER chatSoundManager)
    Q_PROPERTY(bool isShowEffect READ IsShowEffect NOTIFY effectChanged)
    /// The ring's scale.
    Q_PROPERTY(float scale READ Scale NOTIFY effectChanged)
    Q_PROPERTY(float speedEffect MEMBER speedEffect)
    Q_PROPERTY(float scaleEffect MEMBER scaleEffect)

public:
    bool IsShowEffect() const { return isShowEffect; }
    float Scale() const { return scale; }

    Q_INVOKABLE void OnPress();
    void ResetEffect();

signals:
    void effectChanged();

private:
    void OnCreate() override { speed = speedEffect; }
    void OnFrame() override;

    ChatSoundManager* chatSoundManager = nullptr;
    float speedEffect = 1;
    float scaleEffect = 2;
    bool isShowEffect = false;
    float speed = 1;
    float scale = 1;
};

/// The voice chat: the general assistant in a conversation of its own, whose answers can be read
/// aloud, with dictation through the microphone. Dictation listens in the language of the chosen
/// voice, and says so when it has to listen in another one.
class ChatSoundManager : public ChatTextManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UISpeechButton* uISpeechButton MEMBER uISpeechButton)
    /// The listening frame.
    Q_PROPERTY(bool frameSpeech READ FrameSpeech NOTIFY listeningChanged)
    /// Speech is being heard.
    Q_PROPERTY(bool speechHeard READ SpeechHeard NOTIFY listeningChanged)

public:
    static constexpr auto kConversation = UIChatTextOSA::kVoiceConversation;

    ChatSoundManager() { Personality = kConversation; }

    bool FrameSpeech() const { return frameSpeech; }
    bool SpeechHeard() const { return speechHeard; }
    bool IsRecording() const { return frameSpeech; }

    void ShowTabSound();
    void StartRecording();
    Q_INVOKABLE void StopRecording();
    Q_INVOKABLE void OnClickStopSpeak() { StopRecording(); }
    Q_INVOKABLE void OnClickButtonChatOption();

    void OnResultSpeech(const QString& text);
    void OnPartialResult(const QString& text);
    void OnEndOfSpeech();
    void Setting(const QString& languageCode);
    static QString GetLanguge();
    static QString GetLangugeCode();

    const QString CurrPersonality = kConversation;

signals:
    void listeningChanged();
    /// The recognised text is in the input, which should now take the keyboard.
    void inputFocusRequested();

private:
    void OnCreate() override;
    void OnFirstFrame() override {}
    void OnEnable() override;
    void OnDisable() override;
    void Chat(const QString& chat, bool addNewChat) override;
    void OnBackToMain() override {
        WatchChatRecord();
        ShowTabSound();
    }

    void OnChangeLanguage(GameManager&);
    void OnRecognizerFailed(SpeechRecognizer::Failure failure);
    void SetFrame(bool shown, bool heard);

    UISpeechButton* uISpeechButton = nullptr;
    bool frameSpeech = false;
    bool speechHeard = false;
    /// The language that dictation uses in place of the chosen one; empty when it has a model.
    QString fallbackLanguage;
};

} // namespace vela
