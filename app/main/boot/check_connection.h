#pragma once

#include "framework/core/boot/boot_step.h"

namespace vela {

/// Holds the boot until the servers can be reached.
class CheckConnection : public zemko::BootStep {
    Q_OBJECT
    QML_ELEMENT

public:
    CheckConnection() { checkInternet = true; }

    QString ToString() const override { return "Check Connection"; }
    void OnStep() override { Complete(); }
};

} // namespace vela
