#pragma once

#include "platform/cloud/rest_cloud.h"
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

    /// For example Services().router.Requests(":commit"), Services().clock.Advance(2h) or
    /// Services().Stop().
    TestServices& Services() { return *localServices; }

    /// Returns the user's id.
    QString SignInAnonymously() { return this->Await(CloudAuth::Ins().SignInAnonymously()).userId; }

    /// Opens the link in the newest mail to that address, as its reader would.
    void OpenMailLink(const QString& email) {
        EXPECT_EQ(this->Await(Fetch(HttpRequest::Get(Services().MailLink(email)))).status, 200);
    }

private:
    std::shared_ptr<TestServices> localServices;
};

using ServicesTest = WithServices<EngineTest>;

} // namespace zemko::test
