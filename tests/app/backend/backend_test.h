/*
 * Brings a test to the point where a user is signed in, logged in and past the first ping. SetUp
 * subscribes before it logs in, so session events land in events by name, and an expired token is
 * answered by Refresh, which fetches a new identity token and reports whether the backend took it.
 */
#pragma once

#include "app/backend/client/game_service.h"
#include "tests/support/services/services_test.h"

namespace vela {

/// A user who is logged in to the local backend, with a handler that refreshes the token.
class BackendTest : public test::ServicesTest {
protected:
    void SetUp() override {
        test::ServicesTest::SetUp();
        GameService::OnTokenExpired().Add(nullptr, [this](Deferred<bool> done) { Refresh(done); });
        Watch("invalid", GameService::OnInvalidSession());
        Watch("elsewhere", GameService::OnLoginOtherDevice());
        Watch("update", GameService::OnRequireClientUpdate());
        Watch("maintenance", GameService::OnServerUnderMaintenance());
        userId = SignInAnonymously();
        ASSERT_EQ(Login().code, ResponseCode::SUCCESS);
        // The first ping is due at once.
        Advance(0.2);
        // Dropped so that Count and the tests see only requests made from here on.
        Services().router.ClearRequests();
    }

    LoginResult Login() { return Await(GameService::Login(Await(CloudAuth::Ins().IdToken(true)))); }
    std::size_t Count(const QString& pathPart) {
        return Services().router.Requests(pathPart).size();
    }

    QString userId;
    QStringList events;

private:
    void Watch(const QString& name, Event<>& event) {
        event.Add(nullptr, [this, name] { events << name; });
    }

    // The waiting caller gets false for a code other than SUCCESS.
    Task<> Refresh(Deferred<bool> done) {
        const QString token = co_await CloudAuth::Ins().IdToken(true);
        done.Resolve((co_await GameService::RefreshToken(token)).code == ResponseCode::SUCCESS);
    }
};

} // namespace vela
