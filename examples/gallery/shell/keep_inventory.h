#pragma once

#include "framework/core/boot/boot_step.h"

namespace vela {

/// Saves the inventory again after the backend login, which leaves it to the backend in the app.
/// The gallery's features sell and grant items that only this device holds, as a game's would.
class KeepInventory : public zemko::BootStep {
    Q_OBJECT
    QML_ELEMENT

public:
    QString ToString() const override { return "Keep Inventory"; }
    void OnStep() override;
};

} // namespace vela
