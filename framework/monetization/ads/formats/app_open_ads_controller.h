#pragma once

#include "framework/monetization/ads/formats/ads_controller.h"

namespace zemko {

/// Tells the bridge when it may show app-open ads: never during a rewarded ad or an interstitial.
class AppOpenAdsController : public AdsController {
public:
    AppOpenAdsController() : AdsController(AdsType::APP_OPEN) {}

    void Init() override;
    void SetDisplayable(bool value) override;

private:
    void Suspend(AdsDisplayer& other);
    void Restore(AdsDisplayer& other);

    bool CachedDisplayable = false;
    int adsOnScreen = 0;
};

} // namespace zemko
