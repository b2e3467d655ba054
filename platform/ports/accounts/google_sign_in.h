#pragma once

#include "platform/base/error.h"
#include "platform/engine/runtime.h"

#include <boost/describe.hpp>

namespace zemko {

struct GoogleSignInConfiguration {
    bool requestIdToken = false;
    bool requestProfile = false;
    bool requestEmail = false;
    bool forceTokenRefresh = false;
    QString webClientId;
};

struct GoogleAccount {
    QString email;
    QString idToken;
};

enum class GoogleSignInStatus { Canceled, DeveloperError, NetworkError, InternalError };
BOOST_DESCRIBE_ENUM(GoogleSignInStatus, Canceled, DeveloperError, NetworkError, InternalError)

class GoogleSignInError : public Error {
public:
    GoogleSignInError(GoogleSignInStatus status, const QString& message)
        : Error(message), status(status) {}

    GoogleSignInStatus Status() const { return status; }

private:
    GoogleSignInStatus status;
};

class GoogleSignIn : public Port<GoogleSignIn> {
public:
    /// Lets the user choose an account. Fails with a GoogleSignInError, also when they cancel.
    virtual Task<GoogleAccount> SignIn() = 0;
    virtual void SignOut() = 0;

    /// Must be set before the first sign-in.
    std::optional<GoogleSignInConfiguration> configuration;
    bool debugLogging = false;
};

} // namespace zemko
