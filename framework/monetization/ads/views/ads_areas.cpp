/*
 * Keeps parts of the scene in step with ads that are drawn over it. The banner background follows
 * the banner's visibility and height. The native area shows its ad a frame after it is enabled, or
 * after a later load if none was ready, and hides or redraws it as covers and the window size
 * change. Three flags steer this: adsShown while an ad is up, waitAdsForShow while a load is
 * awaited, and heldBack while a cover keeps the ad away.
 */
#include "framework/monetization/ads/views/ads_areas.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/core/settings/global_config.h"
#include "framework/monetization/ads/ads.h"
#include "platform/engine/scene/covers.h"
#include "platform/engine/scene/stage.h"
#include "platform/ports/device/display.h"

namespace zemko {

namespace {

bool MayShowNative() {
    return Ads::IsDisplayable() && Ads::IsDisplayable(AdsType::NATIVE);
}

} // namespace

void UIAdsBannerBackground::OnCreate() {
    const auto refresh = [this] { UpdateBannerBackground(Ads::IsShowing(AdsType::BANNER)); };
    Ads::Ins().onBannerVisibilityChanged.Add(this, &UIAdsBannerBackground::UpdateBannerBackground);
    // The inset may be applied or change after this item is created, so the height is worked out
    // again each time.
    if (safeArea)
        safeArea->onApplied.Add(this, refresh);
    refresh();
}

void UIAdsBannerBackground::UpdateBannerBackground(bool shown) {
    setVisible(shown);
    if (!shown)
        return;
    Clock::Ins().NextFrame(this, [this] {
        const qreal inset =
            safeArea && safeArea->ApplyingSafeArea() ? SafeArea::GetSafeArea().y() : 0;
        // Banner and inset are in device pixels and the item's height is not: 150 and 30 at a
        // ratio of 3 give 60.
        setImplicitHeight((Ads::BannerSize() + inset) / Display::PixelRatio());
    });
}

void UINativeAds::OnEnable() {
    adsShown = false;
    Ads::Subscribe(
        AdsType::NATIVE, WhileActive(), [this](Ads&) { OnNativeAdsUpdated(); }, true);
    // With ads off, nothing below sets waitAdsForShow or heldBack, so later updates change the
    // visibility but do not show an ad.
    if (!GlobalConfig::Ins().adsEnabled)
        return;
    // The ad is drawn over the screen, so it goes while a screen covers its page, and comes back.
    Covers::Ins().changed.Add(WhileActive(), [this] { FollowCover(); });
    // A frame later, when the layouts have given `content` its place.
    Clock::Ins().NextFrame(WhileActive(), [this] { UpdateShowingAds(); });
    // The ad is drawn where `content` was when it came, so it is drawn again when a resized window
    // moves `content`: a frame after the scene took the new size, once the layouts have followed.
    if (QQuickItem* root = Stage::Ins().Root()) {
        const auto follow = [this] {
            Clock::Ins().NextFrame(WhileActive(), [this] {
                // Asked a frame later, as a cover or OnDisable() may have hidden the ad in the
                // meantime.
                if (!adsShown)
                    return;
                Ads::HideNative({.type = Type()});
                ShowAds();
            });
        };
        windowResized = {connect(root, &QQuickItem::widthChanged, this, follow),
                         connect(root, &QQuickItem::heightChanged, this, follow)};
    }
}

void UINativeAds::OnDisable() {
    // The connections belong to this item, which lives on while disabled. Left in place, they
    // would add up with each OnEnable().
    for (const QMetaObject::Connection& connection : windowResized)
        disconnect(connection);
    if (std::exchange(adsShown, false) && Ads::Existing())
        Ads::HideNative({.type = Type()});
    waitAdsForShow = false;
    heldBack = false;
}

// Acts only on a change: a cover holds back an ad that was up, and uncovering brings back one that
// was held. Repeated calls in the same state do nothing.
void UINativeAds::FollowCover() {
    const bool covered = Covers::IsCovered(this);
    if (covered && std::exchange(adsShown, false)) {
        heldBack = true;
        Ads::HideNative({.type = Type()});
    } else if (!covered && std::exchange(heldBack, false)) {
        ShowAds();
    }
}

void UINativeAds::UpdateShowingAds() {
    const bool ready = MayShowNative() && Ads::IsNativeAdsReady(Type());
    if (ready) {
        ShowAds();
    } else if (MayShowNative()) {
        // A missing ad is tracked and waited for only when native ads may be shown; otherwise the
        // area just stays hidden.
        TrackingManager::OnNativeNoFill();
        waitAdsForShow = true;
    }
    UpdateVisibility(ready);
}

void UINativeAds::OnNativeAdsUpdated() {
    if (adsShown)
        return;
    const bool ready = MayShowNative() && Ads::IsNativeAdsReady(Type());
    // The order matters: the wait is used up only when an ad is ready, so an update without one
    // leaves it standing.
    if (ready && std::exchange(waitAdsForShow, false))
        ShowAds();
    UpdateVisibility(ready);
}

void UINativeAds::ShowAds() {
    if (Covers::IsCovered(this)) {
        // The request is kept for FollowCover(), which calls this again once the cover has gone.
        heldBack = true;
        return;
    }
    adsShown = true;
    Ads::ShowNative({Type(), ContentRect(), textColor, actionColor});
}

void UINativeAds::UpdateVisibility(bool show) {
    showing = show;
    // Both signals go out on each call with opposite values, even when nothing changed.
    emit showEvent(show);
    emit dismissEvent(!show);
}

AdsRect UINativeAds::ContentRect() const {
    const QQuickItem* area = content ? content : this;
    const qreal ratio = Display::PixelRatio();
    const QPointF corner = area->mapToItem(Stage::Ins().Root(), QPointF()) * ratio;
    // Only the top is kept within the screen: a corner at -20 with a ratio of 2 gives -40, which
    // becomes 0. The height is not shortened for it.
    const qreal top = std::clamp<qreal>(corner.y(), 0, Display::Ins().ScreenSize().height());
    return AdsRect(corner.x(), top, area->width() * ratio, area->height() * ratio);
}

} // namespace zemko
