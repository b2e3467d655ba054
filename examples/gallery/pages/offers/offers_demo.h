#pragma once

#include "framework/monetization/purchases/iap_trigger_controller.h"
#include "framework/monetization/purchases/purchase_listener.h"

namespace vela {

/// Puts the last purchase event into words.
class DemoPurchaseLog : public zemko::BaseIAPPurchaseHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    void OnPurchaseBegin() override;
    void OnPurchaseCompleted(const zemko::StoreProduct& product,
                             const zemko::PurchaseEventArgs&) override;
    void OnPurchaseFailed(const zemko::StoreProduct& product,
                          zemko::PurchaseFailureReason reason) override;
    void OnRestorePurchaseBegin() override { OnPurchaseBegin(); }
    void OnRestorePurchaseSuccess(int count) override;
    void OnRestorePurchaseFailed() override;

signals:
    void textChanged();

private:
    void Show(const QString& line);

    QString text;
};

/// Reports the action and the location of the demo trigger, and shows what it offers.
class OfferTriggerDemo : public zemko::IAPTriggerListener {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void FinishVoyage();
    Q_INVOKABLE void EnterHarbour();

    void OnIAPTrigger(zemko::IAPPackageId packageId) override;
};

} // namespace vela
