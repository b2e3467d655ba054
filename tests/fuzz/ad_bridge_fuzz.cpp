#include "framework/monetization/ads/networks/native_admob.h"
#include "platform/ports/device/platform_classes.h"
#include "tests/fuzz/fuzz_target.h"

// A message from the ad bridge, as the phone's runtime sends it: the first line names the
// message, the rest is its payload. Reading it ends in an event or a refusal.
VELA_FUZZ_TARGET(ad_bridge) {
    using namespace zemko;
    static const QStringList kMessages = {"OnNativeAdPaid",
                                          "OnNativeLoadedAdFailed",
                                          "AppOpenAd_onPaidEvent",
                                          "AppOpenAd_onAdLoadFailed",
                                          "RewardedInterstitial_onPaidEvent",
                                          "RewardedInterstitial_OnRewarded"};
    fuzz::NeedRuntime();
    NativeAdmob::Ins();
    const QString text = QString::fromUtf8(input);
    const QString message = text.section('\n', 0, 0);
    const QString payload = text.section('\n', 1);
    for (const QString& name : kMessages) {
        if (!message.isEmpty() && !name.startsWith(message))
            continue;
        try {
            PlatformClasses::Ins().Message("Zemko_NativeAdmob", name)(payload);
        } catch (const Error&) {
        }
    }
}
