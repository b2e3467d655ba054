#include "platform/desktop/device/desktop_device.h"

#include "platform/desktop/accounts/test_providers.h"
#include "platform/desktop/ads/test_ad.h"
#include "platform/desktop/analytics/desktop_analytics.h"
#include "platform/desktop/device/desktop_alerts.h"
#include "platform/desktop/device/desktop_display.h"
#include "platform/desktop/device/desktop_gallery.h"
#include "platform/desktop/device/desktop_notifications.h"
#include "platform/desktop/device/sphinx_recognizer.h"
#include "platform/desktop/device/test_store.h"
#include "platform/desktop/store/test_purchasing.h"
#include "platform/engine/assets.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/net/web_request.h"
#include "platform/ports/device/haptics.h"
#include "platform/ports/device/launcher.h"
#include "platform/ports/device/platform_classes.h"
#include "platform/ports/device/share_sheet.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace zemko {
namespace {

class DesktopLauncher : public Launcher {
public:
    bool OpenUrl(const QString& address, std::function<void()> shown) override {
        const QUrl url(address);
        // Other schemes would let a link from outside start programs on this machine.
        const bool allowed = IsWebAddress(url) || url.scheme() == "mailto";
        if (url.scheme() == "market") {
            UIPopup* notice = ShowTestStoreNotice("TXT_TEST_STORE_PAGE");
            if (shown)
                QObject::connect(notice, &QObject::destroyed, std::move(shown));
            return true;
        }
        if (allowed && QDesktopServices::openUrl(url)) {
            if (shown)
                shown();
            return true;
        }
        Log::Error(QString("Cannot open the \"%1\" address").arg(url.scheme()));
        return false;
    }
};

/// A desktop has nothing that vibrates.
class NoHaptics : public Haptics {
public:
    void Play(HapticType) override {}
};

/// A desktop has no share sheet, so the content goes to the clipboard, and a sheet says so. Whether
/// it is then shared is up to where the user pastes it, so the outcome is unknown, and the caller
/// adds no answer of its own to the sheet's.
class ClipboardShareSheet : public ShareSheet {
public:
    Task<ShareReport> Share(ShareContent content) override {
        QGuiApplication::clipboard()->setText((content.text + '\n' + content.url).trimmed());
        ShowTestStoreNotice("TXT_SHARE_COPIED", "TXT_SHARE_TITLE");
        co_await NextFrame();
        co_return ShareReport{ShareResult::Unknown, "clipboard"};
    }
    bool TargetExists(const QString&) const override { return false; }
};

/// The test ads track nobody, so there is no form: the settings give the answer.
void RegisterConsentClass(bool consent) {
    PlatformClasses::Ins().Register(
        "com.zemkos.ConsentInfoUpdator", "UpdateConsentInfo", [consent](const QVariantList&) {
            PlatformClasses::Ins().SendMessage("ConsentInfoUpdator", "OnCompleted",
                                               consent ? "true" : "false");
            return QVariant();
        });
}

} // namespace

void ProvideDesktopDevice() {
    DeviceSettings settings;
    Assets::LoadSettings("DeviceSettings", settings);

    Runtime& runtime = Runtime::Current();
    runtime.Provide<Display>(std::make_shared<DesktopDisplay>(settings.safeAreaInsets));
    runtime.Provide<Launcher>(std::make_shared<DesktopLauncher>());
    runtime.Provide<NativeAlerts>(std::make_shared<DesktopAlerts>());
    runtime.Provide<Haptics>(std::make_shared<NoHaptics>());
    runtime.Provide<AppUpdates>(std::make_shared<TestStoreUpdates>(settings.update));
    runtime.Provide<AppReviews>(std::make_shared<TestStoreReviews>());
    runtime.Provide<LocalNotifications>(std::make_shared<DesktopNotifications>());
    runtime.Provide<ShareSheet>(std::make_shared<ClipboardShareSheet>());
    runtime.Provide<ImageGallery>(std::make_shared<DesktopGallery>());
    runtime.Provide<SpeechRecognizer>(std::make_shared<SphinxRecognizer>(settings.dictation));
    runtime.Provide<Purchasing>(std::make_shared<TestPurchasing>());
    ProvideTestProviders();
    ProvideDesktopAnalytics();
    ProvideTestAds();
    RegisterConsentClass(settings.adsConsent);
    PlatformClasses::Ins().Register(
        "com.zemkos.AndroidNative", "GetVersionCode",
        [](const QVariantList&) { return EngineSettings::Ins().versionCode; });
}

} // namespace zemko
