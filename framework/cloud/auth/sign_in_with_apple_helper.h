#pragma once

#include "platform/ports/accounts/apple_auth.h"
#include "platform/ports/cloud/cloud_auth.h"

namespace zemko {

/// Turns Sign in with Apple into a cloud credential, and remembers the Apple user on the device.
/// On a platform without it, every task fails.
class SignInWithAppleHelper {
public:
    static constexpr auto AppleUserIdKey = "zemko_appleUserId";
    static constexpr std::string_view charset =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";

    static bool IsCurrentPlatformSupported();
    /// The address in the last credential; Apple may have sent none.
    static QString Email();

    /// The quick sign-in where it can work, and otherwise the full one. None when that fails.
    static Task<std::optional<CloudCredential>> GetCredential();
    /// A fresh code with which a server can revoke the account's token. None when Apple refuses.
    static Task<std::optional<QString>> GetAuthorizationCode();
    /// Apple has no sign-out.
    static void SignOut() {}

    static Task<std::optional<CloudCredential>> LoginWithAppleId();
    /// These two throw the name of Apple's error code.
    static Task<CloudCredential> AttemptQuickLogin();
    static Task<AppleCredentialState> CheckCredentialStatusForUserId(QString appleUserId);

    /// Secure random characters of `charset`.
    static QString GenerateRandomString(int length);
    static QString GenerateSHA256NonceFromRawNonce(const QString& rawNonce);

private:
    static void Log(const QString& text);
};

} // namespace zemko
