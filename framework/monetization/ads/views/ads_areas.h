#pragma once

#include "framework/core/device/safe_area.h"
#include "framework/monetization/ads/ads_data.h"

namespace zemko {

/// Keeps room for the banner: it is visible, and as high as the banner, while one is showing.
class UIAdsBannerBackground : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// When it is set, the device's bottom inset is added.
    Q_PROPERTY(zemko::SafeArea* safeArea MEMBER safeArea)

public:
    void UpdateBannerBackground(bool shown);

protected:
    void OnCreate() override;

private:
    SafeArea* safeArea = nullptr;
};

/// Has a native ad drawn over `content`, at most one each time it is enabled, and none while a
/// screen covers it.
class UINativeAds : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Size adsType MEMBER adsType NOTIFY adsTypeChanged)
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(QColor actionColor MEMBER actionColor)
    /// Whether its background is to be seen.
    Q_PROPERTY(bool showing MEMBER showing NOTIFY showEvent)

public:
    /// NativeAdsType, for QML.
    enum Size { SMALL, MEDIUM };
    Q_ENUM(Size)

signals:
    void adsTypeChanged();
    void showEvent(bool show);
    void dismissEvent(bool dismiss);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NativeAdsType Type() const { return static_cast<NativeAdsType>(adsType); }
    void UpdateShowingAds();
    void OnNativeAdsUpdated();
    void ShowAds();
    void FollowCover();
    void UpdateVisibility(bool show);
    AdsRect ContentRect() const;

    Size adsType = MEDIUM;
    QQuickItem* content = nullptr;
    QColor textColor = Qt::white;
    QColor actionColor = Qt::white;
    bool showing = false;
    bool waitAdsForShow = false;
    bool adsShown = false;
    /// Shown, or due, while a screen covers it.
    bool heldBack = false;
    std::array<QMetaObject::Connection, 2> windowResized;
};

} // namespace zemko
