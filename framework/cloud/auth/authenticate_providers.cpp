// How Authenticate gets a cloud credential from each provider.

#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/auth/sign_in_with_apple_helper.h"
#include "framework/cloud/social/fb_manager.h"
#include "framework/core/settings/global_config.h"
#include "platform/ports/accounts/google_sign_in.h"

namespace zemko {
namespace {

// Shared by the credential request and LoadSocialUser, so both activate Play Games with the web
// client id before they authenticate.
Task<std::optional<LocalUser>> AuthenticatePlayGamesUser() {
    PlayGames::Ins().Activate(GlobalConfig::Ins().googleWebClientId);
    return PlayGames::Ins().Authenticate();
}

} // namespace

// RequestCredential looks types up here and throws for one without an entry. Anonymous has none
// because Login handles it without a credential and LinkAccount refuses it. A new provider needs
// an entry before it can sign in or link.
const std::map<AuthType, Authenticate::CredentialTask (*)()> Authenticate::credentialCreators{
    {AuthType::GameCenter, &GetGameCenterCredential}, {AuthType::Apple, &GetAppleCredential},
    {AuthType::PlayGames, &GetPlayGamesCredential},   {AuthType::Google, &GetGoogleCredential},
    {AuthType::Facebook, &GetFacebookCredential},
};

// Consulted when a link fails. A type without an entry keeps its provider session.
const std::map<AuthType, void (*)()> Authenticate::authTypeLogouts{
    {AuthType::Apple, &AppleAccountLogout},
    {AuthType::Google, &GoogleAccountLogout},
};

Authenticate::CredentialTask Authenticate::GetGoogleCredential() {
    GoogleSignIn& google = GoogleSignIn::Ins();
    // Filled on first use only, so a configuration that is already there is kept.
    // GoogleAccountLogout also relies on it being set before it signs out.
    if (!google.configuration) {
        google.configuration = {.requestIdToken = true,
                                .requestProfile = true,
                                .requestEmail = true,
                                .forceTokenRefresh = true,
                                .webClientId = GlobalConfig::Ins().googleWebClientId};
    }
    // Outside the check above, so that a changed debug setting takes effect at the next sign-in.
    google.debugLogging = GlobalConfig::Ins().DebugLog();
    try {
        const GoogleAccount account = co_await google.SignIn();
        // Stored before the cloud sees the credential, so the address is known even if the link is
        // then refused.
        LinkingEmail() = account.email;
        co_return CloudCredential::Google(account.idToken);
    } catch (const GoogleSignInError& error) {
        // Only Google's own errors become an empty credential; other exceptions go on to the
        // caller.
        Log::Error(QString("GetGoogleCredential - %1 - %2")
                       .arg(EnumName(error.Status()), error.Message()));
        co_return std::nullopt;
    }
}

Authenticate::CredentialTask Authenticate::GetPlayGamesCredential() {
    if (!co_await AuthenticatePlayGamesUser())
        co_return std::nullopt;
    co_return CloudCredential::PlayGames(co_await PlayGames::Ins().RequestServerSideAccess(true));
}

Authenticate::CredentialTask Authenticate::GetFacebookCredential() {
    if (!FBManager::Initialized()) {
        // Turns the initialization event into something to await. Nothing is awaited between the
        // check and Add, so the event cannot pass unnoticed in between. `waiting` owns the
        // subscription and lives in the coroutine's frame until the credential is done.
        const Deferred<> ready;
        const Trackable waiting;
        FBManager::OnInitialized().Add(&waiting, [ready] { ready.Resolve(); });
        co_await ready.GetTask();
    }
    if (!co_await FBManager::Ins().Login())
        co_return std::nullopt;
    co_return CloudCredential::Facebook(FBManager::CurrentAccessToken().value().tokenString);
}

Authenticate::CredentialTask Authenticate::GetAppleCredential() {
    const auto credential = co_await SignInWithAppleHelper::GetCredential();
    // Read after the await, because the helper stores the address while it accepts Apple's answer.
    LinkingEmail() = SignInWithAppleHelper::Email();
    co_return credential;
}

Authenticate::CredentialTask Authenticate::GetGameCenterCredential() {
    if (!co_await GameCenter::Ins().Authenticate())
        co_return std::nullopt;
    const auto token = co_await GameCenter::Ins().RequestIdentityToken();
    co_return token ? std::optional(CloudCredential::GameCenter(*token)) : std::nullopt;
}

void Authenticate::GoogleAccountLogout() {
    // Find can give null, so Logout may call this even when Google was never used.
    auto* google = Runtime::Current().Find<GoogleSignIn>();
    if (google && google->configuration)
        google->SignOut();
}

void Authenticate::AppleAccountLogout() {
    SignInWithAppleHelper::SignOut();
}

Task<LocalUser> Authenticate::LoadSocialUser() {
    const auto user = co_await AuthenticatePlayGamesUser();
    if (!user) {
        Log::Info("GetUserSocialName failed");
        throw Error("Failed to Authenticate In PlayGamesPlatform");
    }
    Log::Info("GetUserSocialName " + user->userName + " - " + user->id);
    co_return *user;
}

} // namespace zemko
