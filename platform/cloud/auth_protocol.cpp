/*
 * Translates between the program's credential, user and error types and the service's JSON.
 * Writing picks one of two body forms by provider, reading takes the user out of a lookup answer,
 * and errors are matched by the name that begins the service's message. The functions share no
 * state.
 */
#include "platform/cloud/auth_protocol.h"

#include "platform/engine/net/web_request.h"

namespace zemko::AuthProtocol {

QJsonObject WriteCredential(const CloudCredential& credential) {
    if (credential.providerId == ProviderId::kPassword)
        return {{"email", credential.email},
                {"password", credential.password},
                {"returnSecureToken", true}};
    FormFields fields{{"providerId", credential.providerId},
                      {"id_token", credential.idToken},
                      {"access_token", credential.accessToken},
                      {"code", credential.authCode},
                      {"nonce", credential.rawNonce}};
    // Credentials of different providers fill different fields. The empty ones are left out, so an
    // ID token alone gives just providerId and id_token.
    std::erase_if(fields, [](const auto& field) { return field.second.isEmpty(); });
    // The fields travel as one form-encoded string inside the JSON body, such as
    // "providerId=x&id_token=y".
    return {{"postBody", QString::fromUtf8(EncodeForm(fields))},
            {"requestUri", "http://localhost"},
            {"returnSecureToken", true}};
}

CloudUser ReadUser(const QJsonValue& answer) {
    // A missing key or element reads as undefined and then as an empty string, so an answer
    // without users fails at the userId check below.
    const QJsonValue account = answer["users"][0];
    CloudUser user{.userId = account["localId"].toString(),
                   .displayName = account["displayName"].toString(),
                   .photoUrl = account["photoUrl"].toString(),
                   .email = account["email"].toString(),
                   .isEmailVerified = account["emailVerified"].toBool()};
    if (user.userId.isEmpty())
        throw AuthException(AuthError::Failure, "The answer names no user");
    Json::ReadInto(account["providerUserInfo"], user.providerData);
    // Derived, not read from a field of the answer: a user with no linked provider counts as
    // anonymous.
    user.isAnonymous = user.providerData.empty();
    return user;
}

AuthException ToAuthException(const CloudError& error) {
    using enum AuthError;
    static const QHash<QString, AuthError> codes{
        {"CREDENTIAL_TOO_OLD_LOGIN_AGAIN", RequiresRecentLogin},
        {"EMAIL_EXISTS", EmailAlreadyInUse},
        {"EMAIL_NOT_FOUND", UserNotFound},
        {"FEDERATED_USER_ID_ALREADY_LINKED", CredentialAlreadyInUse},
        {"INVALID_EMAIL", InvalidEmail},
        {"INVALID_IDP_RESPONSE", InvalidCredential},
        {"INVALID_ID_TOKEN", InvalidUserToken},
        {"INVALID_LOGIN_CREDENTIALS", InvalidCredential},
        {"INVALID_PASSWORD", WrongPassword},
        {"INVALID_REFRESH_TOKEN", InvalidUserToken},
        {"MISSING_EMAIL", MissingEmail},
        {"MISSING_PASSWORD", MissingPassword},
        {"OPERATION_NOT_ALLOWED", OperationNotAllowed},
        {"PROVIDER_ALREADY_LINKED", ProviderAlreadyLinked},
        {"TOKEN_EXPIRED", UserTokenExpired},
        {"TOO_MANY_ATTEMPTS_TRY_LATER", TooManyRequests},
        {"USER_DISABLED", UserDisabled},
        {"USER_NOT_FOUND", UserNotFound},
        {"WEAK_PASSWORD", WeakPassword},
    };
    // An explanation may follow the name: "WEAK_PASSWORD : Password should be ...".
    const AuthError code = error.TooLarge() ? AnswerTooLarge
                           : error.Status() == 0
                               ? NetworkRequestFailed
                               : codes.value(error.Message().section(' ', 0, 0), Failure);
    // A name that is not in the table becomes Failure, but the service's message and status stay
    // in the exception.
    return {code, error.Message(), error.Status()};
}

} // namespace zemko::AuthProtocol
