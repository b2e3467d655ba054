#pragma once

#include "framework/core/settings/ads_config.h"
#include "platform/engine/scene/component.h"

namespace zemko {

/// A button that can be tapped while an ad of its format is available.
class AdsButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of its kinds")
    Q_PROPERTY(bool available MEMBER available NOTIFY availabilityChanged)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY availabilityChanged)

public:
    explicit AdsButton(AdsType format) : format(format) {}

    Q_INVOKABLE void OnButtonClicked();

signals:
    void availabilityChanged();
    void showAdsCompleted(bool completed);

protected:
    void OnEnable() override;
    virtual void ShowAds() = 0;
    virtual void UpdateAvailabilityAds();
    /// For the kinds that do not wait for their ad to close.
    void CompleteAtOnce();

private:
    const AdsType format;
    bool available = false;
    bool interactable = false;
};

class UIInterstitialButton : public AdsButton {
    Q_OBJECT
    QML_ELEMENT

public:
    UIInterstitialButton() : AdsButton(AdsType::INTERSTITIAL) {}

protected:
    void ShowAds() override;
};

class UIRewardInterstitialButton : public AdsButton {
    Q_OBJECT
    QML_ELEMENT

public:
    UIRewardInterstitialButton() : AdsButton(AdsType::RWD_INTER) {}

protected:
    void ShowAds() override;
};

/// Reports whether the reward was earned, and hides itself while rewarded ads are gated off.
class UIRewardAdsButton : public AdsButton {
    Q_OBJECT
    QML_ELEMENT
    /// Goes to analytics.
    Q_PROPERTY(QString action MEMBER action)

public:
    UIRewardAdsButton() : AdsButton(AdsType::REWARDED) {}

signals:
    void adsRewarded();
    void adsCanceled();

protected:
    void OnCreate() override;
    void ShowAds() override;
    void UpdateAvailabilityAds() override;

private:
    void UpdateShowAdsCompleted(bool completed);

    QString action = "default";
    bool gatedOff = false;
};

} // namespace zemko
