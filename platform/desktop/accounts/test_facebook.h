#pragma once

#include "platform/ports/accounts/facebook_sdk.h"

namespace zemko {

/// Its graph knows only the test accounts, who are all friends and have no pictures.
class TestFacebook : public FacebookSdk, public Trackable {
public:
    Task<> Init() override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override;

    bool IsLoggedIn() const override { return token.has_value(); }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return token; }
    Task<std::optional<FacebookResult>> LogInWithReadPermissions(QStringList permissions) override;
    Task<std::optional<FacebookResult>> Get(QString query) override;

private:
    bool initialized = false;
    std::optional<FacebookAccessToken> token;
};

} // namespace zemko
