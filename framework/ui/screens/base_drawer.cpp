/*
 * Runs a drawer's life through its show and hide events, and opens drawers by name. The events are
 * bound to virtual methods, so an override is called without subscribing again.
 */
#include "framework/ui/screens/base_drawer.h"

#include "platform/engine/scene/stage.h"

namespace zemko {

BaseDrawer::BaseDrawer() {
    showStarted.Add(this, &BaseDrawer::OnOpen);
    showFinished.Add(this, &BaseDrawer::OnOpenFinished);
    hideFinished.Add(this, &BaseDrawer::OnClose);
}

// Climbs to the ancestor that is a direct child of the stage's root; null when there is none.
QQuickItem* BaseDrawer::RootCanvas() const {
    QQuickItem* item = parentItem();
    while (item && item->parentItem() != Stage::Ins().Root())
        item = item->parentItem();
    return item;
}

void BaseDrawer::OnOpenFinished() {
    if (autoClose)
        UpdateAutoClose();
}

void BaseDrawer::UpdateAutoClose() {
    Clock::Ins().After(this, closeAfter, TimeBase::Real, [this] {
        if (CheckWillClose())
            Close();
    });
}

UIDrawer* BaseDrawer::OpenByName(const QString& name, const ScreenParams* params) {
    UIDrawer* drawer = Find(name);
    if (!drawer) {
        Log::Error("Drawer " + name + " does not exist!");
        return nullptr;
    }
    // Parameters are set before opening, so that OnOpen can use them. A drawer that is not a
    // BaseDrawer makes the cast throw, and it stays unopened.
    if (params)
        dynamic_cast<BaseDrawer&>(*drawer).SetParams(*params);
    drawer->OpenDrawer();
    return drawer;
}

} // namespace zemko
