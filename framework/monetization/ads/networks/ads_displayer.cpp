/*
 * Gives the displayers one delayed reload at a time, the choice between several placements and a
 * single one, and the reports that close a failed show.
 */
#include "framework/monetization/ads/networks/ads_displayer.h"

#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/networks/ads_network.h"

namespace zemko {

QString AdsDisplayer::NetworkName() const {
    return AdsNetwork.ToString();
}

void AdsDisplayer::LoadLater() {
    if (retry.IsActive())
        return;
    retry = Ads::CallDelay(this, Ads::ReloadInterval(), [this] {
        // Cleared before loading, so that a Load() that fails at once can plan the next retry.
        retry = {};
        Load();
    });
}

QStringList AdsDisplayer::ListOf(const QStringList& several, const QString& single) const {
    if (Config.useMultiPlacements)
        return several;
    return single.isEmpty() ? QStringList() : QStringList{single};
}

void AutoHideDisplayer::ReportShowFailed() {
    onAdsShowFailed();
    onAdsHide();
    Ads::UpdateShowAdsComplete(Type, false);
}

} // namespace zemko
