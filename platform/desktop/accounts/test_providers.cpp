#include "platform/desktop/accounts/test_providers.h"

#include "platform/desktop/accounts/test_account_sheet.h"
#include "platform/desktop/accounts/test_apple_auth.h"
#include "platform/desktop/accounts/test_facebook.h"
#include "platform/engine/engine_settings.h"
#include "platform/ports/accounts/game_services.h"
#include "platform/ports/accounts/google_sign_in.h"

namespace zemko {
namespace {

class TestGoogle : public GoogleSignIn {
public:
    Task<GoogleAccount> SignIn() override {
        const auto account = co_await TestAccountSheet::Ask("Google");
        if (!account)
            throw GoogleSignInError(GoogleSignInStatus::Canceled, "No account was chosen");
        co_return GoogleAccount{account->email, account->Token()};
    }
    // No choice is remembered: the sheet asks each time.
    void SignOut() override {}
};

/// The player of one game service.
class TestPlayer : public Trackable {
public:
    Task<std::optional<LocalUser>> SignIn(QString service) {
        // The result replaces the earlier account even when it is none, so a cancelled sheet signs
        // the player out and Token then gives nothing.
        account = co_await TestAccountSheet::Ask(service);
        if (!account)
            co_return std::nullopt;
        co_return LocalUser{account->id, account->name};
    }

    Task<std::optional<QString>> Token() {
        co_await NextFrame();
        // The account is read after the wait, so the token belongs to whoever is signed in by
        // then.
        co_return account ? std::optional(account->Token()) : std::nullopt;
    }

private:
    std::optional<TestAccount> account;
};

class TestPlayGames : public PlayGames {
public:
    // The test accounts belong to no client id.
    void Activate(const QString&) override {}
    Task<std::optional<LocalUser>> Authenticate() override { return player.SignIn("Play Games"); }
    // A missing player is an exception here, whereas Game Center's RequestIdentityToken passes the
    // empty result on.
    Task<QString> RequestServerSideAccess(bool) override {
        if (const auto token = co_await player.Token())
            co_return *token;
        throw Error("No player is signed in to Play Games");
    }

private:
    // Each service has a player of its own, so signing in to one leaves the other as it was.
    TestPlayer player;
};

class TestGameCenter : public GameCenter {
public:
    Task<std::optional<LocalUser>> Authenticate() override {
        // On any other platform no sheet appears, and the answer is no user.
        if (EngineSettings::Ins().platform == DevicePlatform::Apple)
            co_return co_await player.SignIn("Game Center");
        co_await NextFrame();
        co_return std::nullopt;
    }
    Task<std::optional<QString>> RequestIdentityToken() override { return player.Token(); }

private:
    TestPlayer player;
};

} // namespace

// Needs a current runtime. Each call makes new objects, so a player or Facebook token held by
// earlier ones is not carried over.
void ProvideTestProviders() {
    Runtime& runtime = Runtime::Current();
    runtime.Provide<GoogleSignIn>(std::make_shared<TestGoogle>());
    runtime.Provide<PlayGames>(std::make_shared<TestPlayGames>());
    runtime.Provide<GameCenter>(std::make_shared<TestGameCenter>());
    runtime.Provide<AppleAuth>(std::make_shared<TestAppleAuth>());
    runtime.Provide<FacebookSdk>(std::make_shared<TestFacebook>());
}

} // namespace zemko
