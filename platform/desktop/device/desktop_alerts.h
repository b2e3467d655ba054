/*
 * Fills a "NativeAlert" popup with the texts and subscribes onClosed before showing it, so the
 * callback runs when the popup has finished hiding, while Show itself returns without waiting.
 */
#pragma once

#include "platform/engine/scene/popups.h"
#include "platform/ports/device/native_alerts.h"

namespace zemko {

/// Shows alerts as popups in the app's window.
class DesktopAlerts final : public NativeAlerts {
public:
    void Show(const QString& title, const QString& message, const QString& button,
              std::function<void()> onClosed) override {
        UIPopup* alert = Popups::Ins().Create("NativeAlert");
        alert->setProperty("title", title);
        alert->setProperty("message", message);
        alert->setProperty("buttonText", button);
        alert->hideFinished.Add(alert, std::move(onClosed));
        Popups::Ins().Show(alert, false);
    }
};

} // namespace zemko
