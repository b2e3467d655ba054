/*
 * Passes the start-up key, subscription purchases and ad revenue to the attribution SDK. Init has
 * to find a key in the settings, or the SDK is not started; the other two functions turn their
 * argument into one SDK call each and keep no state.
 */
#include "framework/monetization/tracking/apps_flyer_tracking.h"

#include "framework/core/settings/global_config.h"
#include "framework/core/settings/third_party_config.h"
#include "framework/core/util/string_ext.h"
#include "platform/ports/analytics/vendor_sdks.h"

#include <QJsonDocument>

namespace zemko::AppsFlyerTracking {

void Init() {
    const QString& appToken = ThirdPartyConfig::Ins().trackingConfig.appFlyerKey;
    if (appToken.isEmpty())
        Log::Error("AppToken of AppsFlyer is empty!!");
    else
        AttributionSdk::Ins().Start(appToken, GlobalConfig::Ins().iosAppId,
                                    GlobalConfig::Ins().DebugLog());
}

void TrackingPurchasing(const StoreProduct& product) {
    if (product.definition.type != ProductType::Subscription)
        return;
    const auto price = static_cast<float>(product.metadata.localizedPrice);
    // Reports the revenue left after a 30% cut: a price of 10 is sent as 7, while af_price keeps
    // the full 10.
    const float afterStoreCut = price * 70 / 100;
    // A receipt that is not a JSON object parses to an empty one, and the order id is then sent as
    // an empty text.
    const QJsonObject receipt = QJsonDocument::fromJson(product.receipt.toUtf8()).object();
    AttributionSdk::Ins().SendEvent("af_subscribe",
                                    {{"af_revenue", StringExt::ToText(afterStoreCut)},
                                     {"af_content_type", EnumName(product.definition.type)},
                                     {"af_content_id", product.definition.id},
                                     {"af_price", StringExt::ToText(price)},
                                     {"af_currency", product.metadata.isoCurrencyCode},
                                     {"af_quantity", "1"},
                                     {"af_order_id", receipt["TransactionID"].toString()},
                                     {"af_content", product.metadata.localizedTitle},
                                     {"renewal", "true"}});
}

void OnAdRevenue(const AdRevenue& revenue) {
    // Indexed by revenue.mediation, so the order here must match those numbers. An index past the
    // end makes at() throw.
    constexpr std::array mediations{"ApplovinMax", "IronSource", "GoogleAdMob"};
    AttributionSdk::Ins().LogAdRevenue(revenue.source, mediations.at(revenue.mediation),
                                       revenue.value, revenue.currency,
                                       {{"placement", revenue.adFormat}});
}

} // namespace zemko::AppsFlyerTracking
