#include "framework/boot/update_user_login.h"

#include "framework/data/hub/core_handler.h"

namespace zemko {

void UpdateUserLogin::OnStep() {
    CoreHandler::Ins().Init();
    Login();
}

StepTask UpdateUserLogin::Login() {
    co_await CoreHandler::Ins().DoLogin();
    Complete();
}

} // namespace zemko
