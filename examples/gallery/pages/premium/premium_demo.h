#pragma once

#include "app/backend/profile/user_property.h"
#include "app/screens/premium/earn_reward_popup.h"
#include "app/screens/premium/subscription_popup.h"

namespace vela {

/// Opens the premium popups, and turns the subscription flag on and off.
class PremiumDemo : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ShowEarnReward() {
        Guarded([] { EarnRewardPopup::Show(); });
    }
    Q_INVOKABLE void ShowSubscription() { Guarded(SubscriptionPopup::Show); }
    /// The switches on this page read it when they are shown again.
    Q_INVOKABLE void SetSubscriber(bool on) {
        Guarded([on] { UserProperty::SetIsSubcription(on ? 1 : 0); });
    }
};

} // namespace vela
