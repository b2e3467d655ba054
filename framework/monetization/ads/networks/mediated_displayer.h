#pragma once

#include "framework/monetization/ads/networks/ads_displayer.h"
#include "platform/ports/ads/mediation.h"

namespace zemko {

/// What the banners, interstitials and rewarded ads of both mediation SDKs share.
class MediatedDisplayer : public AutoHideDisplayer {
public:
    using AutoHideDisplayer::AutoHideDisplayer;

protected:
    void Follow(AdCallbacks& sdk);
    /// A developer's profile offers ads that have not loaded, to try out the failure.
    static bool IsDevelopment();

private:
    void OnHidden();

    bool rewardEarned = false;
};

} // namespace zemko
