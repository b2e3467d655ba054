#pragma once

#include "framework/core/boot/boot_step.h"
#include "platform/ports/cloud/cloud_auth.h"

namespace zemko {

/// Waits until a user is signed in, and gives the profile record their id. When the launch profile
/// needs no sign-in, it makes up an offline user instead.
class AuthenticateUser : public BootStep {
    Q_OBJECT
    QML_ELEMENT

public:
    QString ToString() const override { return "Authenticate User"; }
    void OnStep() override;

    /// For the steps after this one, when a call of theirs has failed: if nobody is signed in any
    /// more (the server ended the session, or its saved form no longer opens), the call can only
    /// fail again, so the boot goes back to this step and `step` completes. True if it did.
    static bool ReturnWhenSignedOut(BootStep& step);

signals:
    /// The user has to sign in. The step goes on at Authenticate::authenticateSuccess().
    void requireAuthEvent();

private:
    void SignIn();
    void OnAuthenticateFailed();
    void AskForSignIn();
    void OnAuthenticateSuccess(const CloudUser& user);

    Timer signInRequest;
};

} // namespace zemko
