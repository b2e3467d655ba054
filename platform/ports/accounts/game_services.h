#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// The player who is signed in to the phone's game service.
struct LocalUser {
    QString id;
    QString userName;
};

class PlayGames : public Port<PlayGames> {
public:
    virtual void Activate(const QString& webClientId) = 0;
    /// None when the player could not be signed in.
    virtual Task<std::optional<LocalUser>> Authenticate() = 0;
    /// A code that proves the signed-in player to a server.
    virtual Task<QString> RequestServerSideAccess(bool forceRefresh) = 0;
};

class GameCenter : public Port<GameCenter> {
public:
    /// None when the player could not be signed in.
    virtual Task<std::optional<LocalUser>> Authenticate() = 0;
    /// A token that proves the signed-in player to a server; none when it cannot be had.
    virtual Task<std::optional<QString>> RequestIdentityToken() = 0;
};

} // namespace zemko
