#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// Turns how a purchase ended into the dialog that the user sees, and makes a buyer a subscriber
/// at once. It hears nothing while disabled.
class UIShopManager : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override;

private:
    static void PurchaseCompleted();
    static Task<> RefreshCredit();
    static void PurchaseFailed();
    static void RestoreSuccess();
    static void RestoreFailed();
};

/// Tells where a subscription is cancelled; it cancels nothing itself.
class UIButtonCancelSubscription : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick();
};

/// Asks a guest to sign in first, and tells anyone else where purchases are restored.
class UIButtonRestorePurchase : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick();
};

/// A restore button that is never offered: it removes itself as soon as it starts.
class ButtonRestorePurchase : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override;
};

/// The title of one plan's buy button, and what it runs.
class UIButtonBuySubscription : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label MEMBER label NOTIFY labelChanged)

public:
    /// `plan` is a product id; an unknown one keeps the title.
    Q_INVOKABLE void SetData(const QString& plan);
    Q_INVOKABLE void OnClick();

    std::function<void()> onBuy;
    QString WeeklyTitle = "Purchase Weekly";
    QString MonthlyTitle = "Purchase Monthly";
    QString YearlyTitle = "Purchase Yearly";

signals:
    void labelChanged();

private:
    QString label;
};

/// The store's terms of a subscription.
class UISubscriptionDescribe : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subscriptionText MEMBER subscriptionText NOTIFY subscriptionTextChanged)

signals:
    void subscriptionTextChanged();

protected:
    void OnCreate() override;

private:
    QString subscriptionText;
};

} // namespace vela
