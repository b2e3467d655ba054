#pragma once

#include "framework/core/boot/boot_step.h"

namespace zemko {

/// Joins the user's records to their cloud document. When the fetch fails it does not complete,
/// unless the session has ended: then the boot goes back to the sign-in.
class SyncRemoteData : public BootStep {
    Q_OBJECT
    QML_ELEMENT

public:
    QString ToString() const override { return "Sync Remote Data"; }
    void OnStep() override;

private:
    StepTask FetchDocument();
};

} // namespace zemko
