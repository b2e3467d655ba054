/*
 * Runs the boot's sign-in step. Without a required sign-in it makes sure that an offline id exists
 * and completes at once. Otherwise it waits for the cloud service, then either accepts the current
 * user or signals that one must sign in and listens for the success. Both ways end in
 * OnAuthenticateSuccess(), which stores the id that the later steps rely on. Those steps can also
 * send the boot back here through ReturnWhenSignedOut().
 */
#include "framework/boot/authenticate_user.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/firebase_manager.h"
#include "framework/core/boot/boot_loader.h"
#include "framework/core/settings/global_config.h"
#include "framework/core/util/string_ext.h"
#include "framework/data/records/user_data.h"

namespace zemko {
namespace {

constexpr double kPauseSeconds = 0.2;

// Keeps an id that is already there, so running the step again does not turn the player into
// someone else.
void CreateOfflineUser() {
    if (!UserData::UserId().isEmpty())
        return;
    UserData::SetUserId(StringExt::RandomAlphabet(12));
    UserData::SetProfileId(StringExt::RandomAlphabetWithNumber(6));
}

// One account can have several providers linked, so a single password entry among them is enough.
bool HasPassword(const CloudUser& user) {
    return std::ranges::any_of(user.providerData, [](const CloudProviderInfo& provider) {
        return provider.providerId.contains(ProviderId::kPassword);
    });
}

} // namespace

bool AuthenticateUser::ReturnWhenSignedOut(BootStep& step) {
    // Without a required sign-in there is no session to lose, and with a current user the failure
    // has another cause. In both cases the caller handles its own error.
    if (!GlobalConfig::Ins().AuthenticateUser() || Authenticate::Auth().CurrentUser())
        return false;
    auto* signIn = BootLoader::Ins().FindStep<AuthenticateUser>();
    if (!signIn)
        return false;
    Log::Warning("Boot - The session has ended: back to the sign-in");
    // Set before Complete(), which ends the calling step, so that the boot already knows where to
    // go next.
    BootLoader::Ins().ForceNextStep = signIn;
    step.Complete();
    return true;
}

void AuthenticateUser::OnStep() {
    // The account may have changed without a logout, and must not get the last user's document.
    RemoteDataManager::CleanUp();
    if (!GlobalConfig::Ins().AuthenticateUser()) {
        CreateOfflineUser();
        Complete();
        return;
    }
    Clock::Ins().After(WhileRunning(), kPauseSeconds, TimeBase::Real, [this] {
        FirebaseManager::WhenInitialized(WhileRunning(), [this] { SignIn(); });
    });
}

void AuthenticateUser::SignIn() {
    // Subscribed before the current user is looked at, so a success that follows any of the
    // branches below is heard.
    Authenticate::authenticateSuccess().Add(
        WhileRunning(), [this](const CloudUser& user) { OnAuthenticateSuccess(user); });

    const auto user = Authenticate::Auth().CurrentUser();
    if (!user) {
        // Kept in a field so that a success within the 0.2 seconds can cancel it; otherwise the
        // player would be asked to sign in after having done so.
        signInRequest = Clock::Ins().After(WhileRunning(), kPauseSeconds, TimeBase::Real, [this] {
            TrackingManager::OnAuthRequired();
            AskForSignIn();
        });
    } else if (HasPassword(*user) && !user->isEmailVerified) {
        Authenticate::Logout();
        OnAuthenticateFailed();
    } else {
        OnAuthenticateSuccess(*user);
    }
}

void AuthenticateUser::OnAuthenticateFailed() {
    TrackingManager::OnAuthFailed();
    AskForSignIn();
}

void AuthenticateUser::AskForSignIn() {
    Log::Info("Boot - Waiting for a sign-in");
    emit requireAuthEvent();
}

void AuthenticateUser::OnAuthenticateSuccess(const CloudUser& user) {
    if (GlobalConfig::Ins().VerboseLog())
        Log::Info("OnAuthenticateSuccess " + user.userId);
    // Ends the subscription and the pending request first, so that a later success cannot complete
    // the step a second time.
    Authenticate::authenticateSuccess().RemoveAll(WhileRunning());
    signInRequest.Cancel();

    // A returning user with the same id keeps the stored name and link state; they are overwritten
    // only when the id differs.
    if (UserData::UserId() != user.userId) {
        UserData::SetUserId(user.userId);
        UserData::SetLinked(!user.isAnonymous);
        UserData::SetUserName(user.displayName);
    }
    TrackingManager::OnAuthSuccess();
    TrackingManager::OnUserLogin(user.userId);
    Complete();
}

} // namespace zemko
