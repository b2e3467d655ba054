#pragma once

#include "framework/core/boot/boot_step.h"

namespace zemko {

/// Joins the user's records to their cloud document. It does not complete when the fetch fails.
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
