#pragma once

#include "platform/desktop/device/device_settings.h"
#include "platform/ports/device/speech_recognizer.h"

#include <thread>

namespace zemko {

/// Dictation with PocketSphinx. The microphone, or a sound file that stands in for it, is heard
/// through SDL and decoded on a thread of its own; partial results come as the words are heard.
/// A recording ends when the user stops speaking or when it is stopped.
class SphinxRecognizer final : public SpeechRecognizer {
public:
    explicit SphinxRecognizer(DeviceSettings::Dictation settings);
    Q_DISABLE_COPY_MOVE(SphinxRecognizer)
    ~SphinxRecognizer() override;

    QString SetLanguage(const QString& languageCode) override;
    void StartRecording(const QString& prompt) override;
    void StopRecording() override;
    bool IsRecording() const override { return session != nullptr; }

    struct Session;
    /// The last step of a recording, on the main thread.
    void Finish(const QString& text);

private:
    bool OpenMicrophone();
    void CloseMicrophone();

    DeviceSettings::Dictation settings;
    const DeviceSettings::DictationModel* model = nullptr;
    std::shared_ptr<Session> session;
    std::thread worker;
    unsigned microphone = 0;
    std::shared_ptr<char> alive = std::make_shared<char>();
};

} // namespace zemko
