#pragma once

#include "platform/ports/accounts/apple_auth.h"

namespace zemko {

/// Like a phone, it keeps the account of the first full sign-in for the quick ones.
class TestAppleAuth : public AppleAuth, public Trackable {
public:
    bool IsCurrentPlatformSupported() const override;
    Task<AppleIdCredential> LoginWithAppleId(int options, QString nonce) override;
    Task<std::optional<AppleIdCredential>> QuickLogin(QString nonce) override;
    Task<AppleCredentialState> GetCredentialState(QString userId) override;
    bool Update() override;

private:
    Task<> NextUpdate() { return answers.emplace_back().GetTask(); }

    std::vector<Deferred<>> answers;
    int openSheets = 0;
};

} // namespace zemko
