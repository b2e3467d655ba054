/*
 * Lets QML open the user info popup through a guarded call.
 */
#pragma once

#include "app/screens/account/account_extras.h"

namespace vela {

class AccountDemo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ShowUserInfo() { Guarded(UserInfoPopup::Show); }
};

} // namespace vela
