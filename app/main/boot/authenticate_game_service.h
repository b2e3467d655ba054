#pragma once

#include "app/common/dialogs/confirm_dialog.h"
#include "framework/core/boot/boot_step.h"

namespace vela {

/// Logs the signed-in user in to the AI backend, and answers the backend's session events for the
/// rest of the run. After most failures the boot stays at this step; once the session has ended, it
/// goes back to the sign-in.
class AuthenticateGameService : public zemko::BootStep {
    Q_OBJECT
    QML_ELEMENT
    /// The sign-in step.
    Q_PROPERTY(zemko::BootStep* forceNextAuthStep MEMBER ForceNextAuthStep)

public:
    QString ToString() const override { return "Authenticate Game Service"; }
    void OnStep() override;

private:
    void OnCreate() override;

    StepTask Login();
    void AskAboutUnverifiedEmail(const QString& error);
    void BackToSignIn();

    Task<> HandleTokenExpired(Deferred<bool> source);
    void HandleLoginOtherDevice();
    void HandleInvalidSession();

    BootStep* ForceNextAuthStep = nullptr;
    QPointer<ConfirmDialog> invalidSessionDialog;
    /// The user whom a refusal for another device sent back to the sign-in step, until a login
    /// succeeds.
    std::optional<QString> returnedForOtherDevice;
    bool otherDeviceAlertShown = false;
};

} // namespace vela
