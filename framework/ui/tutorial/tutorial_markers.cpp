#include "framework/ui/tutorial/tutorial_markers.h"

#include "framework/data/records/user_tutorial.h"
#include "framework/ui/tutorial/tutorial_manager.h"

namespace zemko {

void UITutorialStepFocus::OnEnable() {
    TutorialManager::Ins().RegisterStepFocus(this);
}

void UITutorialStepFocus::OnDisable() {
    if (TutorialManager* player = TutorialManager::Existing())
        player->UnregisterStepFocus(this);
}

void UITutorialTrigger::TriggerUpdate() {
    Clock::Ins().NextFrame(WhileActive(), [this] {
        if (CheckCondition() && !UserTutorial::Ins().IsTutorialPlayed(tutorialId))
            TutorialManager::Ins().StartTutorial(tutorialId);
    });
}

bool UITutorialTrigger::CheckCondition() const {
    const TutorialDetail* tutorial = TutorialAsset::Ins().FindTutorial(tutorialId);
    return !tutorial || tutorial->dependOnTutorial == -1 ||
           UserTutorial::Ins().IsTutorialPlayed(tutorial->dependOnTutorial);
}

void UITutorialTrigger::OnEnable() {
    if (activeOnStart)
        TriggerUpdate();
}

void TutorialHandler::OnEnable() {
    TutorialManager::Ins().RegisterHandlers(StepHandlers());
}

void TutorialHandler::OnDisable() {
    if (TutorialManager* player = TutorialManager::Existing())
        player->UnregisterHandlers(StepHandlers());
}

} // namespace zemko
