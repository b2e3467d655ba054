/*
 * Routes the purchase and restore callbacks through two helpers: a start shows the popup and then
 * sends its scope, while an outcome sends its scope and then dismisses the popup.
 */
#pragma once

#include "app/backend/namespace.h"
#include "framework/monetization/purchases/purchase_listener.h"

namespace vela {

/// Turns purchase events into scopes of the GameBroker, and covers the wait with the LoadingPopup.
class ShopIAPHandle : public zemko::BaseIAPPurchaseHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnPurchaseBegin() override { Begin("PurchaseBegin"); }
    // The product and the reason are dropped; subscribers learn only the scope.
    void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason) override {
        End("PurchaseFailed");
    }
    void OnPurchaseCompleted(const StoreProduct&, const PurchaseEventArgs&) override {
        End("PurchaseCompleted");
    }
    // The restore scopes carry "On" and the purchase ones do not; subscribers must match each
    // spelling.
    void OnRestorePurchaseBegin() override { Begin("OnRestorePurchaseBegin"); }
    void OnRestorePurchaseFailed() override { End("OnRestorePurchaseFailed"); }
    void OnRestorePurchaseSuccess(int) override { End("OnRestorePurchaseSuccess"); }

private:
    static void Begin(const QString& scope);
    static void End(const QString& scope);
};

} // namespace vela
