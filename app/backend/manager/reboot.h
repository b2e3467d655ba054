#pragma once

#include "app/backend/namespace.h"

#include <boost/describe/enum.hpp>

namespace vela {

/// Why the app starts again. Each way of starting again names its own, and goes through Reboot().
enum class RebootCause {
    /// A sign-in through the buttons of the login popup or the registration popup.
    SignIn,
    /// A link to an account that belongs to someone else, which signs in to that account.
    AccountSwitch,
    /// A sign-in with an e-mail and its password.
    EmailSignIn,
    /// The same, to an address that is not verified yet: the boot signs it out again.
    UnverifiedEmailSignIn,
    /// A new e-mail account, which is not verified yet either.
    Registration,
    /// Logout, account deletion and the reload view, which end the user on this device.
    UserReset,
    /// The backend ended the session, and the user was ended here.
    InvalidSession,
    /// The developer panel's reset.
    DeveloperReset,
};
BOOST_DESCRIBE_ENUM(RebootCause, SignIn, AccountSwitch, EmailSignIn, UnverifiedEmailSignIn,
                    Registration, UserReset, InvalidSession, DeveloperReset)

/// Whether the boot that follows is meant to end on the main screen with someone signed in, so
/// that the account page may stay open through it.
bool EndsSignedIn(RebootCause cause);

/// The one way to raise "Reboot", which runs the boot flow again. The session ends first
/// (zemko::Session::End): the popups that wait for their turn go unseen, and its delayed calls and
/// tasks are dropped. Then every open popup is hidden, but the notices, and the account page when
/// the cause signs someone in: that one goes as well if the boot comes to the sign-in screens in
/// the end.
void Reboot(RebootCause cause);

} // namespace vela
