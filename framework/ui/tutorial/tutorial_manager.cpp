/*
 * Runs a tutorial as a queue of steps. StartTutorial() fills the queue and prepares the overlay;
 * EnterNextStep() takes the first step off it and, after the step's delay, ShowStep() displays it.
 * Clicks, timers and dialogs lead to CloseStep(), which enters the next step, waits for a game
 * action or ends the tutorial. Handlers called along the way may themselves move the tutorial on,
 * so the state is checked again after they return where it matters.
 */
#include "framework/ui/tutorial/tutorial_manager.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/core/util/list_ext.h"
#include "framework/data/hub/core_handler.h"
#include "framework/data/records/user_tutorial.h"
#include "platform/engine/scene/covers.h"
#include "platform/engine/scene/ui_events.h"

namespace zemko {

void TutorialManager::StartTutorial(int tutorialId, QQuickItem* screen) {
    const TutorialDetail* requested = TutorialAsset::Ins().FindTutorial(tutorialId);
    auto steps = TutorialAsset::Ins().FindSteps(tutorialId);
    if (!requested || steps.empty()) {
        Log::Error(QString("There is no tutorial %1, or it has no steps").arg(tutorialId));
        return;
    }
    if (tutorial) {
        if (tutorial != requested)
            Log::Error("Tutorial " + tutorial->name + " is running. Can not start tutorial " +
                       requested->name);
        return;
    }

    const int saved = UserTutorial::Ins().GetCurrentStep(tutorialId);
    // With steps 11, 12 and 13 and 12 saved, resumeAt is 1 and the queue holds 12 and 13. A saved
    // id that is not among the steps starts the tutorial from its first one.
    const int resumeAt =
        ListExt::IndexOf(steps, [saved](const TutorialStep* step) { return step->id == saved; });
    tutorial = requested;
    startedOn = screen;
    tutorialSteps = ListExt::SubList(steps, std::max(resumeAt, 0));
    stepCount = 0;
    if (!Guarded([this] { PrepareOverlay(); })) {
        Abandon();
        return;
    }
    Buttons::Ins().clicked.Add(this, &TutorialManager::OnButtonClicked);
    Covers::Ins().changed.Add(this, &TutorialManager::FollowCover);
    FollowCover();
    UserTutorial::Ins().OnDelete.Add(this, &TutorialManager::Abandon);

    OnTutorialStart(*requested);
    TrackingManager::OnTutorialBegin(requested->trackingId);
    // Checks the id again, so no step is entered if a handler of OnTutorialStart has already ended
    // the tutorial.
    ProcessNextStep(tutorialId);
}

void TutorialManager::ProcessNextStep(int tutorialId) {
    if (IsPlaying(tutorialId))
        EnterNextStep();
}

void TutorialManager::CloseStep() {
    const TutorialStep* closed = currentStep;
    if (!closed)
        return;
    // Released before the handlers run, so that a pending timer or dialog of this step cannot
    // close it a second time.
    EndStepWaits();
    NotifyStep(OnTutorialStepExit, &TutorialStepHandler::exit);
    // A handler may have moved the tutorial on, or ended it.
    if (currentStep != closed)
        return;
    TrackingManager::OnTutorialStepCompleted(tutorial->trackingId, stepCount);
    ClearFocus();

    if (tutorialSteps.empty()) {
        TrackingManager::OnTutorialCompleted(tutorial->trackingId);
        EndTutorial();
    } else if (closed->autoNextStep) {
        EnterNextStep();
    } else {
        // currentStep stays on the closed step here, because OnGameAction() compares against its
        // actionTrigger. With -1 there is no action to wait for, and ProcessNextStep() has to move
        // on.
        if (instruction)
            instruction->Hide();
        if (closed->actionTrigger != -1)
            CoreHandler::OnGameActionEvent().Add(
                &stepWaits, std::bind_front(&TutorialManager::OnGameAction, this));
    }
}

void TutorialManager::DoNext() {
    if (!currentStep)
        return;
    // With rewind 3 the first two clicks enter the step again and the third closes it; 0 and 1
    // both close it on the first click.
    if (--rewind <= 0) {
        CloseStep();
        return;
    }
    stepRewinding = true;
    NotifyStep(OnTutorialStepEnter, &TutorialStepHandler::enter);
}

void TutorialManager::EndTutorial() {
    const TutorialDetail* ended = tutorial;
    if (!ended)
        return;
    ClearOverlay();
    OnTutorialEnd(*ended);
    UserTutorial::Ins().OnTutorialEnd(ended->id);
    tutorial = nullptr;
    currentStep = nullptr;
    FollowCover();
    // Comes after the reset, so that a tutorial started by this action is not refused because this
    // one is still running.
    CoreHandler::DoAction(ActionDefinition::CompleteTutorial(ended->id), 1);
}

void TutorialManager::DropTutorial(TutorialId id) {
    if (IsPlaying(id))
        Log::Error("Can not drop Tutorial while tutorial have been playing!");
    else
        UserTutorial::Ins().OnTutorialEnd(id);
}

void TutorialManager::RegisterHandlers(const QList<TutorialStepHandler*>& handlers) {
    std::ranges::copy(handlers, std::back_inserter(stepHandlers));
}

void TutorialManager::UnregisterHandlers(const QList<TutorialStepHandler*>& handlers) {
    for (TutorialStepHandler* handler : handlers)
        stepHandlers.removeOne(handler);
}

void TutorialManager::EnterNextStep() {
    currentStep = ListExt::Shift(tutorialSteps);
    EndStepWaits();
    if (instruction && currentStep->instruction.isEmpty())
        instruction->Hide();
    ++stepCount;
    stepRewinding = false;
    stepShown = false;
    rewind = currentStep->rewind;
    if (currentStep->saveStep)
        UserTutorial::Ins().SetCurrentStep(tutorial->id, currentStep->id);
    BlockTouchesFor(currentStep->delayStart, [this] { ShowStep(); });
}

void TutorialManager::ShowStep() {
    stepShown = true;
    if (currentStep->IsDialog())
        ShowDialog();
    else
        ShowInstruction();
    // ShowDialog() closes a step that it has no dialog for, and after the last step that leaves
    // currentStep null.
    if (currentStep)
        NotifyStep(OnTutorialStepEnter, &TutorialStepHandler::enter);
}

void TutorialManager::NotifyStep(const Event<const TutorialStep&>& event,
                                 void (TutorialStepHandler::*handlerSignal)()) {
    const TutorialStep& step = *currentStep;
    event(step);
    // Handlers may register or unregister others while they run, so the loop walks a copy, and the
    // QPointer skips one that was destroyed on the way.
    for (const QPointer<TutorialStepHandler>& handler : QList(stepHandlers)) {
        if (handler && handler->tutorialStep == step.id)
            std::invoke(handlerSignal, handler.data());
    }
}

void TutorialManager::OnButtonClicked(const ButtonAction& click) {
    if (click.button == focusedButton)
        DoNext();
    else if (otherButtons.contains(click.button))
        EndTutorial();
}

void TutorialManager::OnGameAction(const ActionData& action) {
    if (action.id == currentStep->actionTrigger)
        EnterNextStep();
}

// Skipping counts as playing: EndTutorial() records it and runs the completion action. The dialogs
// are discarded here because ClearOverlay() leaves them alone.
void TutorialManager::SkipTutorial() {
    if (!tutorial)
        return;
    DiscardDialogs();
    TrackingManager::OnTutorialSkipped(tutorial->trackingId);
    EndTutorial();
}

// Stops without a trace, as when the user whose tutorial it is has logged out.
void TutorialManager::Abandon() {
    DiscardDialogs();
    // There is no overlay yet when making it is what failed in StartTutorial().
    if (overlay)
        ClearOverlay();
    tutorial = nullptr;
    currentStep = nullptr;
    FollowCover();
}

} // namespace zemko
