// The half of TutorialManager that drives the overlay.

#include "framework/ui/tutorial/tutorial_manager.h"
#include "platform/engine/scene/covers.h"

namespace zemko {
namespace {

// Goes by the class name in the meta-object chain, so any button type derived from the Qt Quick
// Controls base counts. The item must not be null.
bool IsButton(const QQuickItem* item) {
    return item->inherits("QQuickAbstractButton");
}

void Discard(QQuickItem* panel) {
    if (!panel)
        return;
    panel->setVisible(false);
    Component::Destroy(panel);
}

} // namespace

// Most other methods use `overlay` directly and rely on PrepareOverlay() having called this first.
// If the instantiated item has another type, the cast throws and `overlay` stays null.
TutorialOverlay& TutorialManager::RectTransform() {
    if (!overlay) {
        overlay = &dynamic_cast<TutorialOverlay&>(
            *Stage::Ins().Instantiate("TutorialOverlay", Stage::Layer::Overlay));
        connect(overlay, &TutorialOverlay::skipClicked, this,
                [this] { Guarded([this] { SkipTutorial(); }); });
    }
    return *overlay;
}

void TutorialManager::RegisterStepFocus(UITutorialStepFocus* target) {
    stepFocuses.append(target);
    // A target that is present in time is found by ShowInstruction(). This path serves a step with
    // latelyFocus whose target registers while the step is current.
    if (!currentStep || !currentStep->latelyFocus || !target->StepIds().contains(currentStep->id))
        return;
    BlockTouchesFor(currentStep->latelyDelay, [this, target] {
        // The target may have unregistered during the delay, and the list holds raw pointers, so
        // it is looked up before it is used.
        if (stepFocuses.contains(target))
            FocusOn(*target);
    });
}

void TutorialManager::FocusToPosition(QPointF position, QSizeF size) {
    if (!currentStep)
        return;
    const QPointF point = overlay->mapFromScene(position);
    overlay->focus->SetStepConfig(currentStep);
    overlay->focus->FocusToPosition(point, size);
    if (currentStep->showHandFocus)
        overlay->hand->Show(point);
    OnFocusMoved();
}

void TutorialManager::FocusToTarget(QQuickItem* target) {
    if (!currentStep)
        return;
    // Without a button there is no click for OnButtonClicked() to match, so the step has to be
    // advanced in another way, such as CloseStep() or DoNext().
    focusedButton = IsButton(target) ? target : nullptr;
    keepClear = nullptr;
    PointAt(target);
}

void TutorialManager::PlayHandDrag(QPointF from, QPointF to, float duration) {
    if (!tutorial)
        return;
    // A click on the instruction closes the step, which would cut the drag short.
    if (instruction)
        instruction->EnableClick(false);
    overlay->hand->PlayDrag(overlay->mapFromScene(from), overlay->mapFromScene(to), duration);
}

void TutorialManager::ShowInstructionTapToContinue(bool show) {
    if (instruction)
        instruction->ShowContinueText(show);
}

void TutorialManager::PrepareOverlay() {
    RectTransform();
    // Clears what an earlier tutorial left, and needs the overlay that the line before has made.
    ClearOverlay();
    if (tutorial->defaultDialog) {
        DiscardDialogs();
        dialog = overlay->MakePanel<UITutorialDialog>(tutorial->defaultDialog);
    } else {
        Log::Error("Tutorial " + tutorial->name + " isn't set default dialog");
    }
    if (tutorial->defaultInstruction) {
        Discard(instruction);
        instruction = overlay->MakePanel<UITutorialInstruction>(tutorial->defaultInstruction);
        instruction->OnWritingEnded.Add(this, &TutorialManager::OnWritingEnded);
        instruction->OnClicked.Add(this, &TutorialManager::CloseStep);
    } else {
        Log::Error("Tutorial " + tutorial->name + " isn't set default instruction");
    }

    // A snapshot: a click on one of these ends the tutorial, while a button that appears later
    // does not.
    if (tutorial->nonForce) {
        std::ranges::copy_if(
            FindInTree<QQuickItem>(Stage::Ins().Root()), std::back_inserter(otherButtons),
            [](const QQuickItem* item) { return item->isVisible() && IsButton(item); });
    }
    // Shown after the scan above, which takes visible buttons; ClearOverlay() had hidden this one,
    // so it is not collected.
    overlay->skipButton->setVisible(tutorial->allowSkip);
    overlay->focus->NonForce = tutorial->nonForce;
}

void TutorialManager::ShowDialog() {
    UITutorialDialog* shown = dialog;
    if (currentStep->customDialog) {
        shown = customDialog = overlay->MakePanel<UITutorialDialog>(currentStep->customDialog);
        // A custom dialog serves one step and goes when it hides. The default one is kept for
        // later steps.
        shown->OnHide.Add(shown, [shown] { Discard(shown); });
    }
    if (!shown) {
        // Nothing could ever close the step.
        Log::Error("Tutorial " + tutorial->name + " has no dialog for the step " +
                   currentStep->name);
        CloseStep();
        return;
    }
    // Tied to the step, so that the default dialog, which is reused, does not carry closers of
    // earlier steps into later ones. Closing by timer takes this path too: HideAfter() hides the
    // dialog, and that closes the step.
    shown->OnHide.Add(&stepWaits, [this] { CloseStep(); });
    shown->Show(currentStep->dialogTitle, currentStep->dialogContent);
    if (currentStep->autoCloseStep)
        shown->HideAfter(currentStep->closeAfterSeconds);
}

void TutorialManager::ShowInstruction() {
    if (instruction && !currentStep->instruction.isEmpty())
        instruction->Show(currentStep->instruction, currentStep->showOverlay);

    const auto target =
        std::ranges::find_if(stepFocuses, [this](const UITutorialStepFocus* marker) {
            return marker->StepIds().contains(currentStep->id);
        });
    if (target != stepFocuses.end())
        FocusOn(**target);
    else if (currentStep->autoCloseStep)
        Clock::Ins().After(&stepWaits, currentStep->closeAfterSeconds, TimeBase::Real,
                           [this] { CloseStep(); });
}

// Checks one condition after another and, at the first that fails, waits for the matching event
// and starts over. For 3 seconds, with the text whole at 100 and the clock at 101, `unread` is 2;
// asked again at 103 it is 0 and the step closes.
void TutorialManager::CloseStepOnceRead(float seconds) {
    if (!currentStep)
        return;
    // Asks again once, when the step is shown, what covers the screens changes, or the text is
    // whole.
    const auto askAgainOn = [this, seconds](auto& event) {
        // The handler has to remove itself, but its id is known only once Add() has returned, so
        // both share it through this pointer.
        auto registration = std::make_shared<HandlerId>();
        *registration =
            event.Add(&stepWaits, [this, seconds, &event, registration](const auto&...) {
                event.Remove(*registration);
                CloseStepOnceRead(seconds);
            });
    };
    if (!stepShown)
        return askAgainOn(OnTutorialStepEnter);
    // Covered, it waits to be in sight again. The overlay follows the covers before this hears of
    // a change, since the player listens to them from its creation.
    if (!overlay->isVisible())
        return askAgainOn(Covers::Ins().changed);
    if (!instruction || !instruction->isVisible() || currentStep->instruction.isEmpty())
        return CloseStep();
    if (!instruction->IsWritten())
        return askAgainOn(instruction->OnWritingEnded);
    const double unread = instruction->WholeSince() + seconds - Clock::Ins().RealTime();
    if (unread <= 0)
        return CloseStep();
    // Asks again instead of closing outright, since a cover may have come up in the meantime.
    Clock::Ins().After(&stepWaits, unread, TimeBase::Real,
                       [this, seconds] { CloseStepOnceRead(seconds); });
}

// The timer belongs to the step. If the step ends first, `then` never runs, and EndStepWaits()
// lowers the mask.
void TutorialManager::BlockTouchesFor(float seconds, std::function<void()> then) {
    overlay->lockTouchMask->setVisible(true);
    Clock::Ins().After(&stepWaits, seconds, TimeBase::Game, [this, then = std::move(then)] {
        // Lowered before `then`, which may enter another step and raise the mask again.
        overlay->lockTouchMask->setVisible(false);
        then();
    });
}

void TutorialManager::FocusOn(UITutorialStepFocus& target) {
    focusedButton = target.button;
    keepClear = target.keepClear;
    // A marker without an area has no rectangle to follow, so its origin and focusSize stand in.
    // pointedAt is then left unset, and FollowCover() goes by startedOn.
    if (target.size().isEmpty())
        FocusToPosition(target.mapToScene({}), target.focusSize);
    else
        PointAt(&target);
}

void TutorialManager::PointAt(QQuickItem* target) {
    // Set before OnFocusMoved(), where FollowCover() reads it to decide whether the overlay shows.
    pointedAt = target;
    overlay->focus->SetStepConfig(currentStep);
    overlay->focus->FocusToTarget(target);
    if (currentStep->showHandFocus)
        overlay->hand->Show(target);
    OnFocusMoved();
}

void TutorialManager::OnFocusMoved() {
    FollowCover();
    if (!instruction)
        return;
    const QRectF clear =
        keepClear ? overlay->mapRectFromItem(keepClear, keepClear->boundingRect()) : QRectF();
    instruction->SetFocusRect(overlay->focus->Destination(), clear);
    // Otherwise a text that was complete before its target came would keep the click from it.
    if (!instruction->Writing())
        OnWritingEnded();
}

void TutorialManager::FollowCover() {
    if (!overlay)
        return;
    const QQuickItem* about = pointedAt ? pointedAt.data() : startedOn.data();
    // Also a screen that does not reach it, such as a notice: the tip would be drawn over it.
    overlay->setVisible(!tutorial || !about || !Covers::IsCovered(about, true));
}

void TutorialManager::OnWritingEnded() {
    // With a button in focus, its click is what should advance the step, so a click on the text
    // must not.
    if (focusedButton)
        instruction->EnableClick(false);
}

void TutorialManager::EndStepWaits() {
    stepWaits.ReleaseOwned();
    // The released timer can no longer lower the mask, and touches would stay blocked.
    overlay->lockTouchMask->setVisible(false);
}

void TutorialManager::ClearFocus() {
    focusedButton = nullptr;
    pointedAt = nullptr;
    keepClear = nullptr;
    overlay->focus->Hide();
    overlay->hand->Hide();
    if (instruction)
        instruction->SetFocusRect({});
}

// Ends the waits first, so that none fires on a half-cleared overlay. The overlay must exist, and
// the dialogs stay.
void TutorialManager::ClearOverlay() {
    EndStepWaits();
    ClearFocus();
    otherButtons.clear();
    overlay->skipButton->setVisible(false);
    if (instruction)
        instruction->Hide();
}

void TutorialManager::DiscardDialogs() {
    // Empties each member before its panel is taken down, so code that runs meanwhile does not
    // find a dialog that is about to go.
    Discard(std::exchange(dialog, nullptr));
    Discard(std::exchange(customDialog, nullptr));
}

} // namespace zemko
