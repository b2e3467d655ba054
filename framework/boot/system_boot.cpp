/*
 * Fixes the number and date formats, starts the cloud, analytics and social services, and asks for
 * consent. OnStep() does not wait: the step stays open until the answer reaches
 * OnUpdateConsentCompleted(), which starts the ads and completes it.
 */
#include "framework/boot/system_boot.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/boot/consent_info_updator.h"
#include "framework/cloud/config/remote_config.h"
#include "framework/cloud/firebase_manager.h"
#include "framework/cloud/notifications/push_notification.h"
#include "framework/cloud/social/fb_manager.h"
#include "framework/monetization/ads/ads.h"
#include "platform/engine/localization.h"

#include <QLocale>

#include <clocale>

namespace zemko {
namespace {

/// Dates use the Gregorian calendar and numbers a ".", whatever the device's language.
void FixCulture() {
    // A QLocale's separator cannot be changed on its own.
    if (const QLocale device; device.name() == "th_TH" || device.decimalPoint() != ".")
        QLocale::setDefault(QLocale("en_US"));
    // Covers the C functions, which do not follow QLocale: 1.5 is then written "1.5" and not
    // "1,5".
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace

void SystemBoot::OnStep() {
    Localization::Ins();
    FixCulture();
    FirebaseManager::Init();
    TrackingManager::Init();
    FBManager::Ins().Init();
    if (!CustomRequestConsentInfo()) {
        // Subscribed before the request, so an answer that comes at once is not missed.
        ConsentInfoUpdator::OnUpdateCompleted().Add(
            WhileRunning(), [this](bool result) { OnUpdateConsentCompleted(result); });
        ConsentInfoUpdator::Ins().UpdateConsentInfo();
    }
    RemoteConfig::Init();
    PushNotification::Init();
}

void SystemBoot::OnUpdateConsentCompleted(bool result) {
    // Only the first answer counts; a second would start the ads and complete the step again.
    ConsentInfoUpdator::OnUpdateCompleted().RemoveAll(WhileRunning());
    // Set before Ads::Init(), so the ads start with the answer already in place.
    Ads::Ins().GDPRConsent = result;
    Ads::Init();
    Complete();
}

} // namespace zemko
