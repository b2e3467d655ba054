/*
 * Connects app events to the tutorials that TutorialManager plays. The controller keeps no
 * progress of its own: at each event it asks whether the chat tutorial is playing and on which
 * step, and does nothing if the answer does not fit. The focus extension listens to the banner's
 * visibility and puts the focus on its target again once the layout has had time to settle.
 */
#include "app/common/tutorial/tutorial_controller.h"

#include "framework/data/records/user_tutorial.h"
#include "framework/monetization/ads/ads.h"
#include "framework/ui/tutorial/tutorial_asset.h"
#include "framework/ui/tutorial/tutorial_manager.h"

namespace vela {
namespace {

constexpr double kSettleSeconds = 0.5;
/// How long a tip about the answer stays, once written whole, after the answer has ended.
constexpr float kReadingSeconds = 4;

} // namespace

// Gives nothing when the trigger is not placed, the tutorial has no steps or it is not playing.
// The empty check also guards steps.front() below.
std::optional<TutorialController::ChatSteps> TutorialController::PlayingChatTutorial() const {
    const UITutorialTrigger* chat = GetTutorialTrigger(TutorialTrigger::Chat);
    if (!chat)
        return std::nullopt;
    const TutorialId tutorial(chat->tutorialId);
    const auto steps = TutorialAsset::Ins().FindSteps(chat->tutorialId);
    if (steps.empty() || !TutorialManager::Ins().IsPlaying(tutorial))
        return std::nullopt;
    return ChatSteps{tutorial, TutorialManager::Ins().IsPlayingStep(tutorial, steps.front()->id)};
}

void TutorialController::OnCreate() {
    TutorialManager::Ins().OnTutorialStepEnter.Add(this, &TutorialController::OnStepEnter);
}

// The step entered is the one that plays.
void TutorialController::OnStepEnter(const TutorialStep&) {
    // The first step keeps its tap instruction as it is, since it waits for a message to be sent.
    if (const auto chat = PlayingChatTutorial(); chat && !chat->onFirstStep)
        TutorialManager::Ins().ShowInstructionTapToContinue(false);
}

void TutorialController::OnChatMessageSent() {
    // A click on the suggestion that the first step points at has moved on already.
    if (const auto chat = PlayingChatTutorial(); chat && chat->onFirstStep)
        TutorialManager::Ins().DoNext();
}

void TutorialController::OnAnswerEnded() {
    if (const auto chat = PlayingChatTutorial(); chat && !chat->onFirstStep)
        TutorialManager::Ins().CloseStepOnceRead(kReadingSeconds);
}

// Only the first step id is looked up, and it stands for the whole tutorial. A target without ids,
// or whose tutorial has been played, never subscribes to the banner.
void UITutorialStepFocusExt::OnFirstFrame() {
    UITutorialStepFocus::OnFirstFrame();
    if (StepIds().isEmpty())
        return;
    tutorialStep = TutorialAsset::Ins().FindStep(StepIds().first());
    if (tutorialStep && !TutorialPlayed())
        Ads::Ins().onBannerVisibilityChanged.Add(this, &UITutorialStepFocusExt::ChangeViewRect);
}

void UITutorialStepFocusExt::ChangeViewRect(bool) {
    if (TutorialPlayed())
        return Unsubscribe();
    // The tutorial may be finished during the wait, so this is tested again before the focus
    // moves.
    Clock::Ins().After(this, kSettleSeconds, TimeBase::Real, [this] {
        if (TutorialPlayed())
            return Unsubscribe();
        TutorialManager::Ins().FocusToTarget(button ? button : this);
        Unsubscribe();
    });
}

// A step that was not found counts as played, which keeps callers from using a null tutorialStep.
bool UITutorialStepFocusExt::TutorialPlayed() const {
    return !tutorialStep || UserTutorial::Ins().IsTutorialPlayed(tutorialStep->tutorialId);
}

void UITutorialStepFocusExt::Unsubscribe() {
    Ads::Ins().onBannerVisibilityChanged.Remove(this, &UITutorialStepFocusExt::ChangeViewRect);
}

} // namespace vela
