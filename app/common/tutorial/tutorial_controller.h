#pragma once

#include "app/backend/namespace.h"
#include "framework/core/definitions/typed_ids.h"
#include "framework/core/singleton.h"
#include "framework/ui/tutorial/tutorial_markers.h"

#include <optional>

namespace zemko {
struct TutorialStep;
}

namespace vela {

enum class TutorialTrigger : quint8 { Chat, TextToImage };

/// The app's tutorial triggers, which the main screen places: the chat tutorial's and the
/// picture tutorial's. Tutorials are started by the triggers themselves.
class TutorialController : public zemko::Component, public SingletonMono<TutorialController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UITutorialTrigger* chatTrigger READ ChatTrigger WRITE SetChatTrigger)
    Q_PROPERTY(zemko::UITutorialTrigger* textToImageTrigger READ TextToImageTrigger WRITE
                   SetTextToImageTrigger)

public:
    /// None when the screen has not placed it.
    UITutorialTrigger* GetTutorialTrigger(TutorialTrigger trigger) const {
        return triggers.at(static_cast<std::size_t>(trigger));
    }
    /// Kept for the screens that announce when a chat starts; tutorials need no call.
    void StartTutorial(TutorialTrigger, const std::function<void()>&) {}
    /// A message was sent, which is what the chat tutorial's first step asks for, whichever way it
    /// was sent: typed, or by a suggestion other than the one that the step points at.
    Q_INVOKABLE void OnChatMessageSent();
    /// The answer has come whole, or has been stopped: the chat tutorial's steps after the first,
    /// which are about the answer while it is written, go once they have been read. A short
    /// answer may be whole before its tip is.
    Q_INVOKABLE void OnAnswerEnded();

protected:
    void OnCreate() override;

private:
    /// The chat tutorial's tips about the answer go by themselves, and ask for no tap.
    void OnStepEnter(const zemko::TutorialStep& step);

    struct ChatSteps {
        zemko::TutorialId tutorial;
        bool onFirstStep;
    };
    /// The chat tutorial while it plays, and whether it is on its first step.
    std::optional<ChatSteps> PlayingChatTutorial() const;

    UITutorialTrigger* ChatTrigger() const { return triggers[0]; }
    UITutorialTrigger* TextToImageTrigger() const { return triggers[1]; }
    void SetChatTrigger(UITutorialTrigger* trigger) { triggers[0] = trigger; }
    void SetTextToImageTrigger(UITutorialTrigger* trigger) { triggers[1] = trigger; }

    std::array<QPointer<UITutorialTrigger>, 2> triggers;
};

/// A tutorial target that the ad banner can move: while its tutorial is unplayed, the tutorial's
/// focus is put on it again half a second after each show or hide of the banner.
class UITutorialStepFocusExt : public zemko::UITutorialStepFocus {
    Q_OBJECT
    QML_ELEMENT

public:
    void ChangeViewRect(bool visible);

protected:
    void OnFirstFrame() override;

private:
    bool TutorialPlayed() const;
    void Unsubscribe();

    const TutorialStep* tutorialStep = nullptr;
};

} // namespace vela
