#pragma once

#include "platform/cloud/rest_call.h"
#include "platform/cloud/rest_cloud.h"
#include "platform/desktop/secrets/desktop_secrets.h"
#include "platform/engine/assets.h"
#include "platform/engine/net/addresses.h"
#include "platform/engine/net/web_request.h"
#include "platform/ports/cloud/cloud_auth.h"
#include "tests/support/engine_test.h"
#include "tests/support/services/test_services.h"

namespace zemko::test {

/// Adds the local services to a fixture, and the cloud client to each of its runtimes. The services
/// keep their port and data across Restart(). They read the settings once, at the first start.
/// Their clock is their own: Advance() does not move it.
template <std::derived_from<EngineTest> Fixture>
class WithServices : public Fixture {
protected:
    void OnRuntimeStarted() override {
        ProvideServices();
        Addresses::SetLocalServices(localServices->Url());
        Runtime::Current().Provide<SecretStore>(
            std::make_shared<KeyFileSecrets>(secretsDir.path()));
        ProvideRestCloud();
        Fixture::OnRuntimeStarted();
    }

    int HeldBackAnswers() const override {
        return Fixture::HeldBackAnswers() + (localServices ? localServices->router.Stalled() : 0);
    }

    /// Only the services, for a fixture whose app connects to them by itself.
    void ProvideServices() {
        if (!localServices)
            localServices = std::make_shared<TestServices>(this->options);
        Runtime::Current().Provide<services::LocalServices>(localServices);
    }

    /// Ends the services and closes their data, for a program of its own to use; the next start
    /// brings them back.
    void EndServices() { localServices.reset(); }

    /// For example Services().router.Requests(":commit"), Services().clock.Advance(2h) or
    /// Services().Stop().
    TestServices& Services() { return *localServices; }

    /// Returns the user's id.
    QString SignInAnonymously() { return this->Await(CloudAuth::Ins().SignInAnonymously()).userId; }

    /// True when the token service takes `token` as a refresh token, as it would from anyone.
    bool Refreshes(const QString& token) {
        CloudSettings settings;
        Assets::LoadSettings("CloudSettings", settings);
        const HttpRequest request = HttpRequest::PostForm(
            Addresses::Resolve(settings.Keyed(settings.tokenUrl, "/v1/token")),
            {{"grant_type", "refresh_token"}, {"refresh_token", token}});
        return this->Await(Fetch(request)).status == 200;
    }

    /// Opens the link in the newest mail to that address, as its reader would.
    void OpenMailLink(const QString& email) {
        EXPECT_EQ(this->Await(Fetch(HttpRequest::Get(Services().MailLink(email)))).status, 200);
    }

    /// Beside the data folder, as the config folder is.
    QTemporaryDir secretsDir;

private:
    std::shared_ptr<TestServices> localServices;
};

using ServicesTest = WithServices<EngineTest>;

} // namespace zemko::test
