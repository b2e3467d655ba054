#pragma once

#include "platform/engine/scene/component.h"
#include "platform/ports/store/purchasing.h"

namespace zemko {

/// Hears what becomes of purchases and restores. Its registrations end with it.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;

    /// Not called for a change of subscription, nor for a purchase that the store began.
    virtual void OnPurchaseBegin() = 0;
    /// It failed at the store, or could not be granted.
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseCompleted(const StoreProduct& product,
                                     const PurchaseEventArgs& purchaseEvent) = 0;
    virtual void OnRestorePurchaseBegin() = 0;
    virtual void OnRestorePurchaseFailed() = 0;
    virtual void OnRestorePurchaseSuccess(int restoredTransactionCount) = 0;

private:
    friend class IAPManager;

    Trackable registrations;
};

/// A component that listens to the IAPManager while it is enabled.
class BaseIAPPurchaseHandler : public Component, public IPurchaseListener {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnRestorePurchaseBegin() override {}
    void OnRestorePurchaseFailed() override {}
    void OnRestorePurchaseSuccess(int) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

using OnPurchaseCompletedEvent = Event<const StoreProduct&>;
using OnPurchaseFailedEvent = Event<const StoreProduct&, PurchaseFailureReason>;

} // namespace zemko
