#pragma once

#include "app/backend/client/game_service.h"
#include "platform/ports/cloud/cloud_realtime.h"

namespace vela {

/// The state behind GameService's static operations. Only the client's own files include this.
struct Session : Service<Session> {
    Session();

    QString gameServiceUrl;
    QString authToken;
    QString version;
    QString platform;
    /// Invalid, and so expired, until a login.
    QDateTime tokenExpiredDate;

    QString sessionId;
    std::optional<game_service::UserData> userData;
    std::unique_ptr<CloudRealtime::Subscription> userSessionRef;
    /// The watch's first report is the value that was there already.
    bool valueChangedAfterListen = false;
    /// Owns the logins that are under way.
    Trackable logins;

    Event<> onServerUnderMaintenance;
    Event<> onRequireClientUpdate;
    Event<> onLoginOtherDevice;
    Event<> onInvalidSession;
    Event<Deferred<bool>> onTokenExpired;
};

} // namespace vela
