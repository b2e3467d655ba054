#pragma once

#include "framework/core/boot/boot_step.h"

namespace zemko {

/// Runs the login and new-day cycle. It does not complete when that fails, unless the session has
/// ended: then the boot goes back to the sign-in.
class UpdateUserLogin : public BootStep {
    Q_OBJECT
    QML_ELEMENT

public:
    QString ToString() const override { return "Update User Login"; }
    void OnStep() override;

private:
    StepTask Login();
};

} // namespace zemko
