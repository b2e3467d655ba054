#include "tests/support/journey/journey.h"

#include "app/main/start.h"

namespace vela::test {

void Journey::OnRuntimeStarted() {
    ProvideServices();
    StartApp();
    RecordOpenedAddresses();
}

void Journey::WaitForMain() {
    if (!Eventually([this] { return IsShown("Main") && !IsShown("Splash"); })) {
        Screenshot("failed-boot");
        throw std::logic_error("The boot did not reach the main scene");
    }
}

void Journey::SetOnline(bool isOnline) {
    Services().router.Override("/probe", {.status = isOnline ? 200 : 503});
}

} // namespace vela::test
