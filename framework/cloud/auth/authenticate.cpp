/*
 * Runs sign-in, account linking and password upkeep as coroutines over the cloud auth service. A
 * provider sign-in gets a credential from RequestCredential, trades it for a user and passes that
 * user through UpdateUserProfile. Login and LoginWithEmail hand such a task to Report, which turns
 * its user or exception into one of two events. Linking takes the same credential path, but has
 * its own flag and its own pair of events. The flag, the events and the last credential sit in one
 * shared State.
 */
#include "framework/cloud/auth/authenticate.h"

#include "framework/data/store/local_data.h"
#include "platform/base/json.h"

namespace zemko {

bool Authenticate::DiskAtFault(AuthError code) {
    // A refusal with a reason, such as a wrong password, is told as that whatever the disk does.
    const bool unexplained = code == AuthError::None || code == AuthError::Failure ||
                             code == AuthError::NetworkRequestFailed;
    // For UnverifiedEmail the answer is false without asking the disk; for NetworkRequestFailed it
    // is whatever DiskFailing() says.
    return unexplained && LocalData::DiskFailing();
}

Task<> Authenticate::Login(AuthType type) {
    return Report(type == AuthType::Anonymous ? Auth().SignInAnonymously()
                                              : SignInWithProvider(type));
}

Task<> Authenticate::LoginWithEmail(QString email, QString password) {
    return Report(SignInWithEmail(email, password));
}

Task<> Authenticate::LoginWithCredential(std::optional<CloudCredential> credential) {
    if (!credential)
        throw Error("Credential is null");
    // This bypasses Report, so an exception from either await reaches the caller before the event
    // can be raised.
    const CloudUser user = co_await UpdateUserProfile(co_await Auth().SignIn(*credential));
    authenticateSuccess()(user);
}

Task<> Authenticate::Report(Task<CloudUser> signIn) {
    std::optional<CloudUser> user;
    // Stays None when the failure is not an AuthException, for example when the type has no
    // credential creator. Such a failure is logged, and handlers get None.
    AuthError code = AuthError::None;
    try {
        user = co_await signIn;
    } catch (const AuthException& refusal) {
        code = refusal.Code();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    // Outside the try, so that a handler's failure is not taken for the sign-in's.
    if (user)
        authenticateSuccess()(*user);
    else
        authenticateFailed()(code);
}

Task<CloudUser> Authenticate::SignInWithProvider(AuthType type) {
    const auto credential = co_await RequestCredential(type);
    // None marks a failure without a reason, which DiskAtFault counts as unexplained.
    if (!credential)
        throw AuthException(AuthError::None, "The provider gave no credential");
    co_return co_await UpdateUserProfile(co_await Auth().SignIn(*credential));
}

Task<CloudUser> Authenticate::SignInWithEmail(QString email, QString password) {
    const CloudUser user = co_await Auth().SignIn(CloudCredential::Email(email, password));
    // The flag comes with the signed-in user, so it can only be checked after SignIn.
    if (!user.isEmailVerified)
        throw AuthException(AuthError::UnverifiedEmail, "The address is not verified");
    co_return co_await UpdateUserProfile(user);
}

Authenticate::CredentialTask Authenticate::RequestCredential(AuthType type) {
    // Cleared first, so that a request that throws does not leave an earlier provider's credential
    // behind for readers of Credential().
    Credential().reset();
    const auto creator = credentialCreators.find(type);
    if (creator == credentialCreators.end())
        throw Error(QString("Credential of %1 is not avaiable").arg(EnumName(type)));
    const auto credential = co_await creator->second();
    co_return Credential() = credential;
}

Task<> Authenticate::LinkAccount(AuthType type) {
    // No await lies between this check and setting the flag, so a second call cannot slip in
    // between them.
    if (Linking())
        co_return;
    if (type == AuthType::Anonymous)
        throw Error("Can not link account with Anonymous type");
    const std::optional<CloudUser> linkUser = Auth().CurrentUser();
    if (!linkUser)
        throw Error("Can not link account with non-auth user");

    // Set only after the checks that throw; otherwise a rejected call would leave the flag on and
    // block later links.
    Linking() = true;
    std::optional<CloudUser> linked;
    try {
        const auto credential = co_await RequestCredential(type);
        // Somebody else may have signed in while the provider's screen was open.
        const auto present = Auth().CurrentUser();
        if (credential && present && present->userId == linkUser->userId)
            linked = co_await LinkProvider(type, *credential);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    // Cleared before the events, so that a handler can start another link at once. A missing
    // credential or a changed user leaves `linked` empty and ends in linkAccountFailed().
    Linking() = false;
    if (linked)
        linkAccountSuccess()(*linked);
    else
        linkAccountFailed()(*linkUser);
}

Task<CloudUser> Authenticate::LinkProvider(AuthType type, CloudCredential credential) {
    try {
        co_return co_await UpdateUserProfile(co_await Auth().Link(credential));
    } catch (...) {
        // Only types with an entry in authTypeLogouts are logged out here. The exception goes on
        // to LinkAccount in either case.
        if (const auto logout = authTypeLogouts.find(type); logout != authTypeLogouts.end())
            logout->second();
        throw;
    }
}

Task<> Authenticate::UnlinkAccount() {
    const auto user = Auth().CurrentUser();
    if (!user || user->isAnonymous || !user->isEmailVerified)
        co_return;
    const QStringList providers = co_await Auth().FetchProviders(user->email);
    Log::Info("UnlinkAccount - providers: " + providers.join(", "));
}

Task<CloudUser> Authenticate::CreateUserWithEmailAndPassword(QString email, QString password) {
    const CloudUser user = co_await Auth().CreateUser(email, password);
    // Takes no user, so it relies on CreateUser having signed the new one in.
    co_await Auth().SendEmailVerification();
    co_return user;
}

Task<> Authenticate::SendPasswordResetEmail(const QString& email) {
    return Auth().SendPasswordResetEmail(email);
}

Task<> Authenticate::ReauthenticateWithPassword(QString password) {
    const QString email = Auth().CurrentUser().value_or(CloudUser()).email;
    return Auth().Reauthenticate(CloudCredential::Email(email, password));
}

Task<UpdatePasswordResult> Authenticate::UpdatePasswordAsync(QString password) {
    try {
        co_await Auth().UpdatePassword(password);
        co_return {.success = true};
    } catch (const AuthException& refusal) {
        co_return {.error = QString::number(static_cast<int>(refusal.Code()))};
    } catch (const std::exception&) {
        co_return {.error = "Unknown error"};
    }
}

Task<CloudUser> Authenticate::UpdateUserProfile(CloudUser user) {
    // The second test also guards front() below, which must not be called on an empty list.
    if (!user.displayName.isEmpty() || user.providerData.empty())
        co_return user;
    const CloudProviderInfo& provider = user.providerData.front();
    co_return co_await Auth().UpdateProfile(provider.displayName, provider.photoUrl);
}

void Authenticate::Logout() {
    GoogleAccountLogout();
    Auth().SignOut();
}

Task<bool> Authenticate::DeleteAccount() {
    // The await makes this a coroutine, so the error comes out of the awaited task and not out of
    // the call itself.
    co_await Delay(1, TimeBase::Real);
    throw Error("DeleteAccount Not support this platform");
}

} // namespace zemko
