#pragma once

#include "framework/monetization/ads/formats/ads_controller.h"

namespace zemko {

/// Between ShowAds() and HideAds(), keeps the best banner that has loaded on screen.
class BannerController : public AdsController {
public:
    BannerController() : AdsController(AdsType::BANNER) {}

    void Init() override;
    void ShowAds() override;
    void HideAds() override;
    QSizeF DisplaySize() const override { return current ? current->Size() : QSizeF(0, 0); }

protected:
    void OnAdsLoaded(AdsDisplayer& displayer) override;
    void OnAdsLoadFailed(AdsDisplayer& displayer, int code, const QString& message) override;

private:
    /// `next` may be none.
    void SwitchTo(AdsDisplayer* next);

    AdsDisplayer* current = nullptr;
};

} // namespace zemko
