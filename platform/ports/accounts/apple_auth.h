#pragma once

#include "platform/base/error.h"
#include "platform/engine/runtime.h"

#include <boost/describe.hpp>

namespace zemko {

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };
BOOST_DESCRIBE_ENUM(AppleCredentialState, Revoked, Authorized, NotFound, Transferred)

enum class AppleErrorCode { Unknown = 1000, Canceled, InvalidResponse, NotHandled, Failed };
BOOST_DESCRIBE_ENUM(AppleErrorCode, Unknown, Canceled, InvalidResponse, NotHandled, Failed)

class AppleError : public Error {
public:
    AppleError(AppleErrorCode code, const QString& message) : Error(message), code(code) {}

    AppleErrorCode Code() const { return code; }

private:
    AppleErrorCode code;
};

struct AppleIdCredential {
    QString user;
    /// Apple may leave it out.
    QString email;
    QByteArray identityToken;
    QByteArray authorizationCode;
};

/// Sign in with Apple. Tasks end only inside Update(), and fail with an AppleError.
class AppleAuth : public Port<AppleAuth> {
public:
    enum LoginOption { IncludeFullName = 1, IncludeEmail = 2 };

    /// Where this is false, nothing else may be called.
    virtual bool IsCurrentPlatformSupported() const = 0;

    virtual Task<AppleIdCredential> LoginWithAppleId(int options, QString nonce) = 0;
    /// Uses an account that the device knows already. None when that is no Apple ID.
    virtual Task<std::optional<AppleIdCredential>> QuickLogin(QString nonce) = 0;
    virtual Task<AppleCredentialState> GetCredentialState(QString userId) = 0;

    /// Delivers the answers that have arrived. True while others are still to come.
    virtual bool Update() = 0;

    Event<const QString&> credentialsRevoked;
};

} // namespace zemko
