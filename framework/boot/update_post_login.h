#pragma once

#include "framework/core/boot/boot_step.h"
#include "platform/engine/scene/ui_events.h"

namespace zemko {

/// The last step: starts what needs a loaded user.
class UpdatePostLogin : public BootStep {
    Q_OBJECT
    QML_ELEMENT

public:
    QString ToString() const override { return "Update Post Login"; }
    void OnStep() override;

private:
    void OnButtonAction(const ButtonAction& action);
};

} // namespace zemko
