#pragma once

#include "app/backend/config/character_records.h"
#include "app/backend/namespace.h"
#include "framework/core/singleton.h"

namespace vela::IvraCore {

/// Reads chat texts aloud in the chosen voice. A text is synthesised by the backend once per
/// channel and kept in the speech cache, named by the channel and the text alone; after that it
/// plays from the file, whatever the voice, and also offline.
class TextToSpeech : public QObject, public SingletonMono<TextToSpeech> {
    Q_OBJECT

public:
    /// Restores the voice that was saved, if it is still configured.
    TextToSpeech();

    /// Uses the default voice when none is set. `callback` is told the cache name first.
    void PlayAudio(const QString& text, const QString& channelId = {},
                   std::function<void(const QString&)> callback = nullptr);
    Task<> ProcessAudio(QString text, QString channelId,
                        std::function<void(const QString&)> callback);

    /// A combination that is not configured changes nothing.
    void VoiceSetting(const QString& language, const QString& gender, const QString& voiceName);
    /// A voice that is not configured is used, but neither kept as the setting nor saved.
    void VoiceSetting(const QString& languageCode, const QString& voiceName);
    void VoiceSetting(const TextToSpeechData& data);

    void PlaySampleSpeech();
    void Stop();

    /// The SHA-256 of the UTF-8 bytes, in lower-case hexadecimal.
    static QString HashString(const QString& text);
    static QString CacheName(const QString& text, const QString& channelId) {
        return channelId + '_' + HashString(text);
    }

    QString LanguageCode;
    QString VoiceName;
    std::optional<TextToSpeechData> CurrentSetting;
};

} // namespace vela::IvraCore
