#pragma once

#include "framework/monetization/ads/ads.h"

namespace vela {

/// Shows the banner while it is enabled.
class BannerDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override { zemko::Ads::ShowBanner(); }
    void OnDisable() override { zemko::Ads::HideBanner(); }
};

} // namespace vela
