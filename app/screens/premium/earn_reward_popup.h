#pragma once

#include "app/backend/namespace.h"
#include "framework/monetization/ads/views/ads_buttons.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// Offers a rewarded ad for credits that the backend grants. Closing it, whatever the reason,
/// leads on to the subscription offer. Only one is open at a time.
class EarnRewardPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIRewardAdsButton* uIRewardAdsButton MEMBER uIRewardAdsButton)
    Q_PROPERTY(QString countText MEMBER countText NOTIFY countTextChanged)

public:
    /// The one that is open, or none.
    static EarnRewardPopup* Ins();
    /// Does nothing while one is open. `callback` runs once for each credited ad.
    static void Show(std::function<void()> callback = {});
    static void Dismiss();

signals:
    void countTextChanged();

private:
    void SetParams(const ScreenParams& params) override;
    void OnShow() override;
    void OnHide() override;

    Task<> ShowAdsCompleted(bool iscompleted);
    Task<> OnAdsRewared();
    void UpdateCountText();

    zemko::UIRewardAdsButton* uIRewardAdsButton = nullptr;
    QString countText;
    std::function<void()> action;
};

} // namespace vela
