#pragma once

#include "platform/base/event.h"
#include "platform/engine/runtime.h"

namespace zemko {

/// Dictation through the microphone. Its events arrive on the main thread. Each recording that
/// starts ends with exactly one `result`, possibly empty; `failed` comes in place of it when the
/// recording cannot start.
class SpeechRecognizer : public Port<SpeechRecognizer> {
public:
    enum class Failure { NoMicrophone, NoModel };

    /// A code such as "vi-VN". Answers the language that is used in its place when there is no
    /// model for it; the empty text stands for the recogniser's own default.
    virtual QString SetLanguage(const QString& languageCode) = 0;
    /// Ignored while recording. The prompt is for a dialog of the platform, when one is shown.
    virtual void StartRecording(const QString& prompt) = 0;
    /// Ends the recording; the result follows.
    virtual void StopRecording() = 0;
    virtual bool IsRecording() const = 0;

    /// Whether the platform shows its own listening dialog.
    bool showDialog = true;

    Event<const QString&> result;
    /// What has been heard so far, while the user speaks.
    Event<const QString&> partialResult;
    /// The user has stopped speaking.
    Event<> endOfSpeech;
    Event<Failure> failed;
};

} // namespace zemko
