#pragma once

#include "framework/core/definitions/typed_ids.h"
#include "framework/ui/tutorial/tutorial_markers.h"
#include "framework/ui/tutorial/tutorial_overlay.h"

namespace zemko {

struct ActionData;
struct ButtonAction;

/// Plays one tutorial of TutorialAsset at a time over the running screens, and records it in
/// UserTutorial. A step's pending waits end with the step. Operations that need a running tutorial
/// do nothing without one. Positions are points of the scene.
class TutorialManager : public QObject, public SingletonMono<TutorialManager> {
    Q_OBJECT

public:
    bool IsTutorialPlaying() const { return tutorial != nullptr; }
    bool NonForceTutorial() const { return tutorial && tutorial->nonForce; }
    bool IsPlaying(TutorialId id) const { return tutorial && tutorial->id == id; }
    bool IsPlayingStep(TutorialId id, TutorialStepId stepId) const {
        return currentStep && currentStep->tutorialId == id && currentStep->id == stepId;
    }
    /// A click on the focused button has entered the current step again.
    bool StepRewinding() const { return stepRewinding; }

    /// Begins at the saved step, when there is one. Logs an error while another tutorial runs.
    /// The tutorial is about `screen`, when given: it is out of sight while a screen covers that,
    /// or what a step points at.
    void StartTutorial(int tutorialId, QQuickItem* screen = nullptr);
    /// Enters the next step without closing the current one. Throws when there is none.
    void ProcessNextStep(int tutorialId);
    void CloseStep();
    /// Closes the current step once its instruction has been in sight, whole, for `seconds` of
    /// real time, so that it can be read, or at once when it shows none. Time under a cover does
    /// not count. Any close before then ends the wait.
    void CloseStepOnceRead(float seconds);
    /// Counts as a click on the focused button.
    void DoNext();
    /// Records the tutorial as played and does its completion action.
    void EndTutorial();
    /// Records a tutorial as played without playing it.
    void DropTutorial(TutorialId id);

    void RegisterStepFocus(UITutorialStepFocus* target);
    void UnregisterStepFocus(UITutorialStepFocus* target) { stepFocuses.removeOne(target); }
    void RegisterHandlers(const QList<TutorialStepHandler*>& handlers);
    void UnregisterHandlers(const QList<TutorialStepHandler*>& handlers);

    void FocusToPosition(QPointF position, QSizeF size);
    /// When `target` is a button, its click advances the step.
    void FocusToTarget(QQuickItem* target);
    void PlayHandDrag(QPointF from, QPointF to, float duration);
    void ShowInstructionTapToContinue(bool show);

    /// The overlay, which is made on first use.
    TutorialOverlay& RectTransform();

    Event<const TutorialDetail&> OnTutorialStart;
    Event<const TutorialDetail&> OnTutorialEnd;
    /// Also raised by each click that enters the step again.
    Event<const TutorialStep&> OnTutorialStepEnter;
    Event<const TutorialStep&> OnTutorialStepExit;

private:
    void PrepareOverlay();
    void EnterNextStep();
    void ShowStep();
    void ShowDialog();
    void ShowInstruction();
    void NotifyStep(const Event<const TutorialStep&>& event,
                    void (TutorialStepHandler::*handlerSignal)());

    void BlockTouchesFor(float seconds, std::function<void()> then);
    void FocusOn(UITutorialStepFocus& target);
    void PointAt(QQuickItem* target);
    void OnFocusMoved();
    /// Hides the overlay while what the tutorial is about is covered, and shows it again after.
    void FollowCover();
    void OnWritingEnded();
    void OnButtonClicked(const ButtonAction& click);
    void OnGameAction(const ActionData& action);

    void EndStepWaits();
    void ClearFocus();
    void ClearOverlay();
    void DiscardDialogs();
    void SkipTutorial();
    void Abandon();

    const TutorialDetail* tutorial = nullptr;
    /// The steps still to come.
    std::vector<const TutorialStep*> tutorialSteps;
    const TutorialStep* currentStep = nullptr;
    int rewind = 0;
    int stepCount = 0;
    bool stepRewinding = false;
    /// The current step's delay has passed.
    bool stepShown = false;
    /// Owns the timers and registrations of the current step.
    Trackable stepWaits;

    QPointer<TutorialOverlay> overlay;
    QPointer<UITutorialInstruction> instruction;
    QPointer<UITutorialDialog> dialog;
    QPointer<UITutorialDialog> customDialog;
    QPointer<QQuickItem> focusedButton;
    /// What the tutorial is about, and what the current step points at.
    QPointer<QQuickItem> startedOn;
    QPointer<QQuickItem> pointedAt;
    /// What the instruction keeps clear of, besides the focus.
    QPointer<QQuickItem> keepClear;
    /// The buttons that were on screen when a tutorial that is not forced began.
    QList<QPointer<QQuickItem>> otherButtons;

    QList<QPointer<TutorialStepHandler>> stepHandlers;
    QList<UITutorialStepFocus*> stepFocuses;
};

} // namespace zemko
