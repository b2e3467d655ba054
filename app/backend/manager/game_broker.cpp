/*
 * Registers observers under their scopes with the GameManager as subject, and switches the scene's
 * swipe pages by name, doing nothing when there are none.
 */
#include "app/backend/manager/game_broker.h"

#include "framework/ui/tabs/ui_pages.h"

namespace vela {

void GameBroker::Subscribe(IObserver* observer, const QStringList& scopes) {
    Ins().provider.Subscribe(observer, scopes);
    observer->OnNotify(GameManager::Ins(), scopes);
}

void GameBroker::FocusPage(const QString& name) {
    const auto pages = FindInTree<UIPages>(Stage::Ins().LayerItem(Stage::Layer::Scene));
    if (!pages.empty())
        pages.front()->FocusTab(name);
}

} // namespace vela
