/*
 * Carries out the account and settings buttons, and the view that starts the app over. Logging
 * out, a completed deletion and the reload timer all end in UserReset::ResetAndReboot(), the last
 * with false instead of true. Deletion is the long path: confirmation, Apple code, backend call,
 * then the reset.
 */
#include "app/screens/account/account_buttons.h"

#include "app/backend/client/game_service.h"
#include "app/backend/config/fixed_texts.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/loading/loading_popup.h"
#include "app/common/pictures/ivra_utilities.h"
#include "app/screens/account/user_reset.h"
#include "app/screens/premium/setting_popup.h"
#include "framework/cloud/auth/sign_in_with_apple_helper.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {
namespace {

constexpr double kReloadDelay = 10;

void ShowOops() {
    ConfirmDialog::ShowOneButtonNoQueue("Notification", NotificationDefine::TXT_ERR, {}, "Yes");
}

} // namespace

void UIButtonLogout::Logout() {
    Guarded([] { UserReset::ResetAndReboot(true); });
}

void UIDeleteAccountButton::OnClick() {
    Guarded([this] {
        ConfirmDialog::ShowNoQueue(
            "Are you sure",
            "Are you sure you want to delete your account? This will permanently erase your "
            "account.",
            [this] { DeleteAccount(); }, {}, "Delete", "Cancel");
    });
}

Task<> UIDeleteAccountButton::DeleteAccount() {
    LoadingPopup::Show();
    try {
        const auto code = co_await SignInWithAppleHelper::GetAuthorizationCode();
        // Thrown inside the function's own try, so a missing code ends like a failed request:
        // logged, told in the error dialog, and the loading popup taken down.
        if (!code)
            throw Error("Apple gave no authorization code");
        const ResponeResult answer = co_await GameService::RevokeToken(*code);
        // Taken down before the answer is judged, so that a refusal, which returns early, does not
        // leave the loading popup up.
        LoadingPopup::Dismiss();
        // A refusal is only logged: the user stays signed in, and neither the reset nor the error
        // dialog runs.
        if (answer.code != ResponseCode::SUCCESS) {
            Log::Info("The backend kept the account: " + answer.err);
            co_return;
        }
        UserReset::ResetAndReboot(true);
        SettingPopup::Dismiss();
    } catch (const std::exception& error) {
        Log::Error(QString("The account could not be deleted: ") + error.what());
        ShowOops();
        LoadingPopup::Dismiss();
    }
}

void UIReloadView::OnShow() {
    BaseView::OnShow();
    // The session's, not the view's: hiding the view does not cancel it, and a start over that
    // comes first, which ends the session, does.
    Clock::Ins().After(kReloadDelay, TimeBase::Real,
                       [] { Guarded([] { UserReset::ResetAndReboot(false); }); });
}

void UIShowSettingButton::ShowSetting() {
    Guarded([] { SettingPopup::Show(); });
}

void UIButtonCopyText::OnButtonClicked() {
    Guarded([this] { IvraCopy::CopyText(text); });
}

} // namespace vela
