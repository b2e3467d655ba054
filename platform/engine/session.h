#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// What one user does from a start of the app to the next start over. The work that the session
/// leaves for later, a delayed call, a task or a handler that shows something to its user, is owned
/// by the session or by something that ends with it (a popup, an open page), never by what lasts
/// the whole run, so that End() drops all of it in one go, whoever began it.
class Session : public Service<Session> {
public:
    /// The owner of the current session's work, a task's, or a delayed call's that is given no
    /// other (`Clock::After`).
    static const Trackable* Current() { return &Ins().owner; }

    /// Ends the current session, and the next begins: the popups that wait for their turn go
    /// without being shown, none that is open hands its turn on, and what the session owns never
    /// runs again. What is open stays for the caller to hide or keep.
    void End();

private:
    Trackable owner;
};

} // namespace zemko
