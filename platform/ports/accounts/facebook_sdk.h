#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

struct FacebookAccessToken {
    QString userId;
    QStringList permissions;
    QString tokenString;
};

/// The outcome of a login or a graph request.
struct FacebookResult {
    QString error;
    bool cancelled = false;
    /// JSON text.
    QByteArray rawResult;
};

class FacebookSdk : public Port<FacebookSdk> {
public:
    /// Ends whether or not it worked; IsInitialized() tells.
    virtual Task<> Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    virtual Task<std::optional<FacebookResult>>
    LogInWithReadPermissions(QStringList permissions) = 0;
    /// A GET request to the graph.
    virtual Task<std::optional<FacebookResult>> Get(QString query) = 0;
};

} // namespace zemko
