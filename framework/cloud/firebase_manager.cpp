/*
 * Starts the cloud client once and tells the rest of the program how that went. Init checks the
 * dependencies, and OnInitialized then raises either the success or the failure event. On success,
 * messaging is set up as well. Other code defers its work with WhenInitialized until the client is
 * ready.
 */
#include "framework/cloud/firebase_manager.h"

#include "platform/base/json.h"
#include "platform/engine/engine_settings.h"
#include "platform/ports/analytics/uninstall_tracking.h"
#include "platform/ports/cloud/cloud_auth.h"
#include "platform/ports/cloud/cloud_links.h"
#include "platform/ports/cloud/cloud_messaging.h"

namespace zemko {

Task<> FirebaseManager::Init() {
    // exchange() sets the flag and returns its old value, so a second call stops here even while
    // the first is still waiting.
    if (std::exchange(State::Ins().started, true))
        co_return;
    // Subscribed before the first await, so that a link arriving during the dependency check is
    // kept.
    CloudLinks::Ins().linkReceived.Add(nullptr, &OnDynamicLink);
    const DependencyStatus status = co_await CloudApp::Ins().CheckDependencies();
    co_await NextFrame();
    OnInitialized(status);
}

void FirebaseManager::WhenInitialized(Owner owner, std::function<void()> action) {
    // After a failed start Initialized() is still false, so the action is queued and not run.
    if (Initialized())
        action();
    else
        onInitialized().Add(std::move(owner), std::move(action));
}

void FirebaseManager::NotifyRemoteConfigFetchedCompleted(bool fetched) {
    OnRemoteConfigFetchedCompleted()(fetched);
}

Task<QUrl> FirebaseManager::CreateShortLinkAsync(const QString& link, const QString& uriPrefix) {
    const QString& identifier = EngineSettings::Ins().identifier;
    return CloudLinks::Ins().Shorten({.link = link,
                                      .uriPrefix = uriPrefix,
                                      .iosBundleId = identifier,
                                      .androidPackageName = identifier},
                                     LinkPathLength::Unguessable);
}

Task<QString> FirebaseManager::TokenAsync(bool forceRefresh) {
    return CloudAuth::Ins().IdToken(forceRefresh);
}

void FirebaseManager::OnInitialized(DependencyStatus status) {
    State::Ins().initialized = status == DependencyStatus::Available;
    if (!Initialized()) {
        Log::Error("Could not resolve all Firebase dependencies: " + EnumName(status));
        onInitializeFailed()();
        return;
    }
    // The flag is already set, so handlers see Initialized() as true. They run before messaging is
    // set up.
    onInitialized()();
    InitializeMessaging();
    if (Log::IsEnabled())
        LogInstallationToken();
}

void FirebaseManager::InitializeMessaging() {
    CloudMessaging& messaging = CloudMessaging::Ins();
    // Subscribed before the two requests below, so that a token they bring about finds its
    // handler.
    messaging.tokenReceived.Add(nullptr, &OnTokenReceived);
    messaging.Subscribe("generic");
    messaging.RequestPermission();
}

Task<> FirebaseManager::LogInstallationToken() {
    co_await CloudApp::Ins().InstallationToken(true);
    Log::Info("The installation token was received");
}

void FirebaseManager::OnTokenReceived(const QString& token) {
    UninstallTracking::Ins().SetMessagingToken(token);
}

void FirebaseManager::OnDynamicLink(const QUrl& link) {
    // Only the latest link is kept; a new one replaces it.
    State::Ins().dynamicLink = link;
}

} // namespace zemko
