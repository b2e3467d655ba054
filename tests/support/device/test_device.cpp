#include "tests/support/device/test_device.h"

#include "platform/desktop/device/desktop_device.h"
#include "platform/ports/device/launcher.h"

namespace zemko::test {
namespace {

struct RecordingLauncher : Launcher {
    void OpenUrl(const QString& address) override { opened.append(address); }

    QStringList opened;
};

} // namespace

void ProvideTestDevice() {
    ProvideDesktopDevice();
    RecordOpenedAddresses();
}

void RecordOpenedAddresses() {
    Runtime::Current().Provide<Launcher>(std::make_shared<RecordingLauncher>());
}

QStringList OpenedAddresses() {
    return dynamic_cast<RecordingLauncher&>(Launcher::Ins()).opened;
}

} // namespace zemko::test
