#include "tests/support/journey/journey.h"

#include "app/main/start.h"

namespace vela::test {

Journey::Journey() {
    probe.http.Get("/probe", [this](const httplib::Request&, httplib::Response& response) {
        response.status = online ? 204 : 503;
    });
    OverrideSettings("GlobalConfig", QJsonObject{{"connectivityProbe", probe.Url("/probe")}});
}

void Journey::OnRuntimeStarted() {
    StartApp();
    RecordOpenedAddresses();
}

void Journey::WaitForMain() {
    if (!Eventually([this] { return IsShown("Main") && !IsShown("Splash"); })) {
        Screenshot("failed-boot");
        throw std::logic_error("The boot did not reach the main scene");
    }
}

} // namespace vela::test
