#pragma once

#include "framework/monetization/ads/networks/ads_displayer.h"

namespace zemko {

/// The rules of one format: picks among its networks' displayers, and reports what they do.
class AdsController : public Trackable {
public:
    explicit AdsController(AdsType type) : Type(type) {}
    Q_DISABLE_COPY_MOVE(AdsController)
    virtual ~AdsController() = default;

    /// Finds only the controllers of the formats that the settings list before its own.
    virtual void Init() {}
    virtual void AddDisplayer(AdsDisplayer& displayer);
    virtual void ShowAds() {}
    virtual void HideAds() {}
    virtual QSizeF DisplaySize() const { return {0, 0}; }

    bool AdsAvailable() const { return AvailableDisplayer() != nullptr; }
    bool Displayable() const { return displayable; }
    virtual void SetDisplayable(bool value) { displayable = value; }

    const AdsType Type;
    bool IsShowing = false;
    Event<AdsDisplayer&> onAdsShow;
    Event<AdsDisplayer&> onAdsHide;

protected:
    /// The best one that has an ad, or none.
    AdsDisplayer* AvailableDisplayer() const;

    virtual void OnAdsLoaded(AdsDisplayer& displayer);
    virtual void OnAdsLoadFailed(AdsDisplayer&, [[maybe_unused]] int code,
                                 [[maybe_unused]] const QString& message) {}
    virtual void OnAdsShow(AdsDisplayer&) {}
    virtual void OnAdsShowFailed(AdsDisplayer&) {}
    virtual void OnAdsShowComplete(AdsDisplayer&) {}
    virtual void OnAdsClicked(AdsDisplayer&) {}
    virtual void OnAdsCancel(AdsDisplayer&) {}

    /// Best first. Their networks own them.
    std::vector<AdsDisplayer*> displayers;

private:
    bool displayable = true;
};

} // namespace zemko
