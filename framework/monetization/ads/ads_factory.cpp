/*
 * Turns the ids in the ads settings into objects, with one switch for networks and one for
 * formats. A value that has no class ends in a NoCreator that carries its name, so a caller never
 * gets a null pointer back. Networks are built from their own config entry, while controllers take
 * no arguments and are initialised before they are handed over. The caller owns the result of
 * both.
 */
#include "framework/monetization/ads/ads_factory.h"

#include "framework/monetization/ads/formats/app_open_ads_controller.h"
#include "framework/monetization/ads/formats/banner_controller.h"
#include "framework/monetization/ads/formats/full_screen_controllers.h"
#include "framework/monetization/ads/formats/native_ads_controller.h"
#include "framework/monetization/ads/networks/admob_ads.h"
#include "framework/monetization/ads/networks/app_lovin_ads.h"
#include "framework/monetization/ads/networks/iron_source_ads.h"

namespace zemko::AdsFactory {
namespace {

// There is no default case, so a compiler that warns about unhandled enum values can point here
// when a format is added. A value that matches no case drops out of the switch to the throw.
std::unique_ptr<AdsController> ControllerOf(AdsType format) {
    switch (format) {
    case AdsType::BANNER:
        return std::make_unique<BannerController>();
    case AdsType::INTERSTITIAL:
        return std::make_unique<InterstitialController>();
    case AdsType::REWARDED:
        return std::make_unique<RewardAdsController>();
    case AdsType::NATIVE:
        return std::make_unique<NativeAdsController>();
    case AdsType::RWD_INTER:
        return std::make_unique<RewardInterController>();
    case AdsType::APP_OPEN:
        return std::make_unique<AppOpenAdsController>();
    }
    throw NoCreator(EnumName(format));
}

} // namespace

// Here a default case does the throwing, so an id added to AdsNetworkID without a case compiles
// quietly and fails when the settings name it.
std::unique_ptr<AdsNetwork> CreateAdsNetwork(const AdsNetworkConfig& config) {
    switch (config.id) {
    case AdsNetworkID::APPLOVIN:
        return std::make_unique<AppLovinAds>(config);
    case AdsNetworkID::IRONSRC:
        return std::make_unique<IronSourceAds>(config);
    case AdsNetworkID::ADMOB:
        return std::make_unique<AdmobAds>(config);
    case AdsNetworkID::ENGINE_ADS:
        return std::make_unique<EngineAds>(config);
    case AdsNetworkID::FB_INSTANT:
        return std::make_unique<FBInstantAds>(config);
    default:
        throw NoCreator(EnumName(config.id));
    }
}

std::unique_ptr<AdsController> CreateAdsController(AdsType format) {
    auto controller = ControllerOf(format);
    // Init() is virtual and so has to wait until construction is over: called from the
    // AdsController constructor, it would run the empty base version and not, say, the one of
    // BannerController.
    controller->Init();
    return controller;
}

} // namespace zemko::AdsFactory
