#pragma once

#include "services/host/http.h"
#include "services/host/server_clock.h"
#include "services/host/store.h"

namespace zemko::services {

inline const QString kProjectId = "demo-vela";

/// Letters and digits that nobody can guess.
QString RandomId(int length = 28);

/// A 401 for a token that is missing, forged or expired.
class TokenError : public HttpError {
public:
    explicit TokenError(bool expired)
        : HttpError(401, expired ? "TOKEN_EXPIRED" : "INVALID_ID_TOKEN"), expired(expired) {}

    /// True only for a genuine token.
    const bool expired;
};

/// What an ID token says about its user.
struct Identity {
    QString userId;
    QString name;
    QString email;
    bool emailVerified = false;
    QDateTime expires;
};

/// ID tokens: JWTs signed with a key that is made on first use and kept in the database.
class IdTokens {
public:
    static constexpr int kLifetimeSeconds = 3600;

    IdTokens(Store& store, const ServerClock& clock);

    /// Sets the expiry itself.
    QString Issue(const Identity& identity) const;

    /// Throws a TokenError.
    Identity Verify(const QString& token) const;
    Identity Verify(const Request& request) const { return Verify(request.BearerToken()); }

private:
    QByteArray Sign(const QByteArray& content) const;

    const ServerClock& clock;
    QByteArray key;
};

} // namespace zemko::services
