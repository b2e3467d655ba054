#include "platform/desktop/device/desktop_device.h"

#include "platform/desktop/device/desktop_display.h"
#include "platform/desktop/device/test_store.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/net/web_request.h"
#include "platform/ports/device/haptics.h"
#include "platform/ports/device/launcher.h"
#include "platform/ports/device/platform_classes.h"

#include <QDesktopServices>

namespace zemko {
namespace {

class DesktopLauncher : public Launcher {
public:
    void OpenUrl(const QString& address) override {
        const QUrl url(address);
        // Other schemes would let a link from outside start programs on this machine.
        const bool allowed = IsWebAddress(url) || url.scheme() == "mailto";
        if (url.scheme() == "market")
            ShowTestStoreNotice("TXT_TEST_STORE_PAGE");
        else if (!allowed || !QDesktopServices::openUrl(url))
            Log::Error(QString("Cannot open the \"%1\" address").arg(url.scheme()));
    }
};

/// A desktop has nothing that vibrates.
class NoHaptics : public Haptics {
public:
    void Play(HapticType) override {}
};

} // namespace

void ProvideDesktopDevice() {
    DeviceSettings settings;
    Assets::LoadSettings("DeviceSettings", settings);

    Runtime& runtime = Runtime::Current();
    runtime.Provide<Display>(std::make_shared<DesktopDisplay>(settings.safeAreaInsets));
    runtime.Provide<Launcher>(std::make_shared<DesktopLauncher>());
    runtime.Provide<Haptics>(std::make_shared<NoHaptics>());
    runtime.Provide<AppUpdates>(std::make_shared<TestStoreUpdates>(settings.update));
    runtime.Provide<AppReviews>(std::make_shared<TestStoreReviews>());
    PlatformClasses::Ins().Register(
        "com.zemkos.AndroidNative", "GetVersionCode",
        [](const QVariantList&) { return EngineSettings::Ins().versionCode; });
}

} // namespace zemko
