#pragma once

#include "platform/ports/cloud/cloud_app.h"

#include <QUrl>

namespace zemko {

/// Starts the cloud client and push messaging, and hands out the user's ID token.
class FirebaseManager {
public:
    /// Only the first call counts. It ends in onInitialized() or onInitializeFailed().
    static Task<> Init();
    static bool Initialized() { return State::Ins().initialized; }

    /// Calls `action` at once when the client has started, else once it does, which may be never.
    static void WhenInitialized(Owner owner, std::function<void()> action);

    static Event<>& onInitialized() { return State::Ins().onInitialized; }
    static Event<>& onInitializeFailed() { return State::Ins().onInitializeFailed; }
    /// Carries whether fetched values were activated.
    static Event<bool>& OnRemoteConfigFetchedCompleted() { return State::Ins().configFetched; }
    static void NotifyRemoteConfigFetchedCompleted(bool fetched);

    /// The last link that the app was opened through in this run.
    static std::optional<QUrl> ReceivedDynamicLink() { return State::Ins().dynamicLink; }
    static Task<QUrl> CreateShortLinkAsync(const QString& link, const QString& uriPrefix);

    /// Fails when nobody is signed in. The token is a secret.
    static Task<QString> TokenAsync(bool forceRefresh);

private:
    struct State : Service<State> {
        Event<> onInitialized;
        Event<> onInitializeFailed;
        Event<bool> configFetched;
        std::optional<QUrl> dynamicLink;
        bool started = false;
        bool initialized = false;
    };

    static void OnInitialized(DependencyStatus status);
    static void InitializeMessaging();
    static Task<> LogInstallationToken();
    static void OnTokenReceived(const QString& token);
    static void OnDynamicLink(const QUrl& link);
};

} // namespace zemko
