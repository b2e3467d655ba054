/*
 * Plays a navigation entry as a timed series of game events, looked up by id and raised by name.
 * The popups are hidden even if the id turns out to be unknown.
 */
#include "framework/data/hub/navigation_handler.h"

#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/navigation_asset.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/popups.h"

namespace zemko {

Task<> NavigationHandler::DoNavigate(int navigationId) {
    Popups::Ins().HideAll();
    const auto navigation = NavigationAsset::Ins().FindNavigationData(navigationId);
    if (!navigation)
        co_return;
    for (const auto& path : navigation->paths) {
        // Without a delay it still waits a frame, so the listeners of one event get a frame before
        // the next is raised.
        const Task<> pause = path.delayTime > 0 ? Delay(path.delayTime) : NextFrame();
        co_await pause;
        if (!Navigate(path.gameEventId))
            break;
    }
}

bool NavigationHandler::Navigate(int gameEventId) {
    const auto event = GameDefinitionAsset::Ins().FindGameEvent(gameEventId);
    if (event)
        GameEvents::Raise(event->name);
    // Tells whether the table has the event, not whether anything reacted to it.
    return event != nullptr;
}

} // namespace zemko
