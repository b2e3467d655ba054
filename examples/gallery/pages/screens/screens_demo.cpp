/*
 * Opens popups, a sheet, a drawer, a toast and a tooltip by name, each inside Guarded. The queued
 * popups are handed a number, which SetParams stores in the property that QML reads.
 */
#include "examples/gallery/pages/screens/screens_demo.h"

#include "framework/ui/screens/base_drawer.h"
#include "framework/ui/screens/base_toast.h"
#include "framework/ui/screens/base_tooltip.h"
#include "platform/engine/scene/property.h"

namespace vela {

using namespace zemko;

void DemoQueuedPopup::SetParams(const ScreenParams& params) {
    SetProperty(this, number, params.at(0).As<int>(), &DemoQueuedPopup::numberChanged);
}

void ScreensDemo::ShowQueuedPopups() {
    // Makes three requests in order, and each lambda holds its own copy of the number.
    for (const int number : {1, 2, 3})
        Guarded([number] { BasePopup::ShowWithParams("DemoQueued", {number}); });
}

void ScreensDemo::ShowSheet() {
    Guarded([] { BasePopup::Show("DemoSheet", PopupShowMethod::NO_QUEUE); });
}

void ScreensDemo::OpenDrawer() {
    Guarded([] { BaseDrawer::Open("DemoDrawer"); });
}

void ScreensDemo::ShowToast() {
    Guarded([] { BaseToast::Show("DemoToast"); });
}

void ScreensDemo::ShowTooltip(QQuickItem* target) {
    Guarded([target] { BaseTooltip::Show("DemoTooltip", target); });
}

} // namespace vela
