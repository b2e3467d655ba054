#pragma once

#include "framework/core/boot/boot_step.h"

namespace zemko {

/// The first step: starts the platform's services, and waits for the answer on consent.
class SystemBoot : public BootStep {
    Q_OBJECT
    QML_ELEMENT

public:
    SystemBoot() { calledOnce = true; }

    QString ToString() const override { return "System Boot"; }
    void OnStep() override;

protected:
    /// A step that asks for consent in its own way returns true, and then completes itself.
    virtual bool CustomRequestConsentInfo() { return false; }

private:
    void OnUpdateConsentCompleted(bool result);
};

} // namespace zemko
