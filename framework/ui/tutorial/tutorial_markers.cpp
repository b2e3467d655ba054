/*
 * Ties items of a layout to the TutorialManager. Step targets and handlers are registered in
 * OnEnable() and taken back in OnDisable(). A trigger goes from TriggerUpdate() through
 * CheckCondition() and the played check to Covered(), and then either starts its tutorial or calls
 * TriggerUpdate() again after a delay.
 */
#include "framework/ui/tutorial/tutorial_markers.h"

#include "framework/data/records/user_tutorial.h"
#include "framework/ui/tutorial/tutorial_manager.h"
#include "platform/engine/scene/stage.h"

namespace zemko {
namespace {

/// How often a covered trigger looks again, in real seconds.
constexpr float kCoveredRetry = 0.25f;

// An item without content of its own counts only through its children, so an empty layer covers
// nothing however large it is. A hidden or fully transparent item ends the search of its branch.
bool DrawsSomething(const QQuickItem* item) {
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    if (item->flags() & QQuickItem::ItemHasContents)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::ranges::any_of(children, DrawsSomething);
}

} // namespace

void UITutorialStepFocus::OnEnable() {
    TutorialManager::Ins().RegisterStepFocus(this);
}

void UITutorialStepFocus::OnDisable() {
    // Existing() can give null, and then there is nothing to unregister from.
    if (TutorialManager* player = TutorialManager::Existing())
        player->UnregisterStepFocus(this);
}

void UITutorialTrigger::TriggerUpdate() {
    Clock::Ins().NextFrame(WhileActive(), [this] {
        // Tested anew on each retry, so a tutorial that was played in the meantime ends the
        // retries.
        if (!CheckCondition() || UserTutorial::Ins().IsTutorialPlayed(tutorialId))
            return;
        if (Covered())
            Clock::Ins().After(WhileActive(), kCoveredRetry, TimeBase::Real,
                               [this] { TriggerUpdate(); });
        else // The trigger marks the screen that it stands on.
            TutorialManager::Ins().StartTutorial(tutorialId, parentItem());
    });
}

bool UITutorialTrigger::Covered() const {
    const Stage& stage = Stage::Ins();
    const auto top = static_cast<int>(Stage::Layer::Overlay);
    // If the trigger is found in none of the layers below `top`, the second loop has nothing to
    // visit and the trigger counts as uncovered. With `own` 1 and `top` 4, layers 2 and 3 are
    // searched.
    int own = top;
    for (int layer = 0; layer < top; ++layer) {
        const QQuickItem* item = stage.LayerItem(static_cast<Stage::Layer>(layer));
        if (item && (item == this || item->isAncestorOf(this)))
            own = layer;
    }
    for (int layer = own + 1; layer < top; ++layer) {
        const QQuickItem* item = stage.LayerItem(static_cast<Stage::Layer>(layer));
        if (item && DrawsSomething(item))
            return true;
    }
    return false;
}

bool UITutorialTrigger::CheckCondition() const {
    const TutorialDetail* tutorial = TutorialAsset::Ins().FindTutorial(tutorialId);
    // A tutorial that is not in the asset passes too, as does one whose dependency is -1.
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
