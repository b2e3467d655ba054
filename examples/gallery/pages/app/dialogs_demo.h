/*
 * Gives QML one call for each of the app's common popups and runs each of them inside Guarded. The
 * class keeps no state, so the calls don't depend on one another.
 */
#pragma once

#include "app/backend/config/fixed_texts.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/dialogs/rating_dialog.h"
#include "app/common/loading/loading_popup.h"

namespace vela {

/// Opens the app's common popups.
class DialogsDemo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ShowError() {
        Guarded([] {
            ConfirmDialog::ShowOneButtonNoQueue("Notification!", NotificationDefine::TXT_ERR, {},
                                                "OK");
        });
    }
    Q_INVOKABLE void ShowQuit() {
        Guarded([] { ConfirmQuitDialog::Show(); });
    }
    Q_INVOKABLE void ShowRating() { Guarded(RatingDialog::Show); }
    Q_INVOKABLE void ShowNotice(const QString& text) {
        // Captures `text` by reference, so the lambda must not be kept beyond this call.
        Guarded([&] { MiniNotificationPopup::Show(text); });
    }
    Q_INVOKABLE void ShowSubscribed() { Guarded(NotificationSubscriptionPopup::Show); }
    Q_INVOKABLE void ShowWait() {
        Guarded([] { LoadingPopup::Show(3); });
    }
};

} // namespace vela
