#pragma once

#include "framework/core/device/game_updator.h"
#include "framework/ui/widgets/ui_unlock_content.h"
#include "platform/engine/tween.h"

namespace vela {

/// Feeds the widgets that a screen's code would.
class WidgetsDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIUnlockContents* unlocks MEMBER unlocks)

public:
    /// Reports the course of a download, without asking the store.
    Q_INVOKABLE void SimulateUpdate();

protected:
    void OnFirstFrame() override;

private:
    zemko::UIUnlockContents* unlocks = nullptr;
    zemko::Tween download;
};

} // namespace vela
