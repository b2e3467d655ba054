#pragma once

#include "framework/cloud/screens/email_popups.h"
#include "framework/cloud/social/game_social.h"

namespace vela {

/// What the buttons of the accounts page do.
class AccountsDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ChangePassword() { zemko::Guarded(&zemko::ChangePasswordPopup::Show); }
    Q_INVOKABLE void Invite(const QString& text) { ShareLink(text); }

private:
    zemko::Task<> ShareLink(QString text) {
        co_await zemko::GameSocial::Share(text,
                                          co_await zemko::GameSocial::GetOrCreateInviteLink());
    }
};

} // namespace vela
