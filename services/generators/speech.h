#pragma once

#include <QByteArray>
#include <QString>

namespace zemko::services {

/// `text` spoken by eSpeak NG, as MP3. The language is a code such as "en-US", and English stands
/// in for an unknown one. The last letter of a voice name such as "en-US-Neural2-A" picks the
/// speaker. Throws an Error when the synthesiser is not installed.
QByteArray Speak(const QString& text, const QString& language, const QString& voiceName);
/// The same as 16-bit mono WAV.
QByteArray SpeakWav(const QString& text, const QString& language, const QString& voiceName);

} // namespace zemko::services
