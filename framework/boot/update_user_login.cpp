/*
 * Prepares the hub, then awaits its login and completes the step only on success.
 */
#include "framework/boot/update_user_login.h"

#include "framework/boot/authenticate_user.h"
#include "framework/data/hub/core_handler.h"

namespace zemko {

void UpdateUserLogin::OnStep() {
    CoreHandler::Ins().Init();
    Login();
}

StepTask UpdateUserLogin::Login() {
    try {
        co_await CoreHandler::Ins().DoLogin();
    } catch (...) {
        // True means that the step has already completed to return to the sign-in, so Complete()
        // must not be called again.
        if (AuthenticateUser::ReturnWhenSignedOut(*this))
            co_return;
        throw;
    }
    Complete();
}

} // namespace zemko
