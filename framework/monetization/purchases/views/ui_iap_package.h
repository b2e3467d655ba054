#pragma once

#include "framework/core/observer.h"
#include "framework/monetization/purchases/views/package_view.h"
#include "framework/ui/rewards/ui_reward.h"
#include "framework/ui/widgets/ui_count_down_time.h"

namespace zemko {

/// A shop card, which follows its package in the UserStore. An empty text or picture stands for a
/// part that is not shown, and `rewards` and `promotionTime` may be left out.
class UIIAPPackage : public PackageView, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIRewardDetail* rewards MEMBER rewards)
    Q_PROPERTY(zemko::UICountDownTime* promotionTime MEMBER promotionTime)
    Q_PROPERTY(bool hideWhenUnavailable MEMBER hideWhenUnavailable)
    Q_PROPERTY(bool hideWhenOutStock MEMBER hideWhenOutStock)
    /// The id of a text with the quantity as "{<quantityParamName>}"; without one, the bare number.
    Q_PROPERTY(QString quantityTerm MEMBER quantityTerm)
    Q_PROPERTY(QString quantityParamName MEMBER quantityParamName)

    Q_PROPERTY(QUrl icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(int quantity MEMBER quantity NOTIFY changed)
    Q_PROPERTY(QString quantityText READ QuantityText NOTIFY changed)
    Q_PROPERTY(bool outStock MEMBER outStock NOTIFY changed)
    Q_PROPERTY(bool free MEMBER free NOTIFY changed)
    Q_PROPERTY(bool freeNotify MEMBER freeNotify NOTIFY changed)
    Q_PROPERTY(bool x2 MEMBER x2 NOTIFY changed)
    Q_PROPERTY(bool inPromotion MEMBER inPromotion NOTIFY changed)
    Q_PROPERTY(QString oldPriceText MEMBER oldPriceText NOTIFY changed)
    Q_PROPERTY(QUrl promotionIcon MEMBER promotionIcon NOTIFY changed)
    Q_PROPERTY(QString promotionDescriptionText MEMBER promotionDescriptionText NOTIFY changed)
    Q_PROPERTY(QString saleOffText MEMBER saleOffText NOTIFY changed)
    Q_PROPERTY(QString decorText MEMBER decorText NOTIFY changed)
    Q_PROPERTY(QUrl decorBackground MEMBER decorBackground NOTIFY changed)

public:
    void SetData(const InStorePackagePtr& newPackage) override;
    void OnNotify(IObservable& record, const QStringList& scopes) override;
    InStorePackageGroupPtr Group() const { return package ? package->Group() : nullptr; }

    Event<UIIAPPackage&> onPerformPurchase;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStoreReady() override { Subscribe(); }
    void UpdateUI() override;
    /// Watches for the end of a running promotion.
    virtual void UpdatePromotion();
    /// A free package is granted at once, without the store.
    void OnPurchaseClicked() override;

private:
    bool IsFixed() const { return packageId != -1; }
    QString QuantityText() const;
    void Subscribe();
    void Unsubscribe();
    void ShowPrices();
    void ShowPromotion();
    void OnPromotionTick();

    UIRewardDetail* rewards = nullptr;
    UICountDownTime* promotionTime = nullptr;
    TickInterval* promotionTicks = nullptr;
    bool hideWhenUnavailable = true;
    bool hideWhenOutStock = false;
    QString quantityTerm;
    QString quantityParamName = "count";

    QUrl icon;
    int quantity = -1;
    bool outStock = false;
    bool free = false;
    bool freeNotify = false;
    bool x2 = false;
    bool inPromotion = false;
    QString oldPriceText;
    QUrl promotionIcon;
    QString promotionDescriptionText;
    QString saleOffText;
    QString decorText;
    QUrl decorBackground;
};

} // namespace zemko
