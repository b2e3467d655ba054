#pragma once

#include "app/backend/namespace.h"
#include "framework/monetization/purchases/views/ui_iap_package.h"
#include "framework/ui/screens/base_popup.h"
#include "framework/ui/tabs/ui_pages.h"

namespace vela {

/// The store's products of the four plans, as the plan cards and buttons know them.
namespace PlanProduct {
inline constexpr auto kWeekly = "com.qxrt.velaai.week";
inline constexpr auto kMonthly = "com.qxrt.velaai.month";
inline constexpr auto kYearly = "com.qxrt.velaai.year";
inline constexpr auto kBasicWeek = "com.qxrt.velaai.basicweekly";
} // namespace PlanProduct

/// The store's plans on swipeable pages. It asks the backend which plan the user holds, marks that
/// one and takes its button away. Only one is open at a time.
class SubscriptionPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIPages* uiPages MEMBER uiPages)
    /// The SubscriptionPlan that is marked, or -1.
    Q_PROPERTY(int currentPlan MEMBER currentPlan NOTIFY changed)
    /// For each page, whether its buttons show; its loading indicator shows otherwise.
    Q_PROPERTY(QList<bool> pageReady MEMBER pageReady NOTIFY changed)

public:
    static constexpr int kFirstPage = 1;

    static SubscriptionPopup* Ins();
    /// Does nothing while one is open.
    static void Show();
    static void Dismiss();

    Q_INVOKABLE void PageChanged();

signals:
    void changed();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void SetPageReady(int page, bool ready);
    Task<> CheckUserInfo();

    zemko::UIPages* uiPages = nullptr;
    int currentPlan = -1;
    QList<bool> pageReady;
};

/// A plan card. It buys its package, or changes the one plan that the user holds into it.
class UIIAPPackageSubInfo : public zemko::UIIAPPackage {
    Q_OBJECT
    QML_ELEMENT
    /// The store's price of the package's available product.
    Q_PROPERTY(QString listPrice MEMBER listPrice NOTIFY changed)

public:
    QString GetProductId(int id) const;

    QString ProductIdWeekly = PlanProduct::kWeekly;
    QString ProductIdMonthly = PlanProduct::kMonthly;
    QString ProductIdYear = PlanProduct::kYearly;
    QString ProductIdBasicWeek = PlanProduct::kBasicWeek;

protected:
    void UpdateUI() override;
    void OnPurchaseClicked() override;

private:
    QString listPrice;
};

/// A buy button that decides as the plan cards do, over the plans that it knows.
class UIIAPPackageSubscriptionButton : public zemko::UIIAPButton {
    Q_OBJECT
    QML_ELEMENT

public:
    QString ProductIdWeekly = "com.qxrt.velaai.weeklys";
    QString ProductIdMonthly = "com.qxrt.velaai.monthly";
    QString ProductIdYear = PlanProduct::kYearly;

protected:
    void OnPurchaseClicked() override;
};

/// Buys `product`, or changes the single plan of `plans` that the user holds into it. Starts
/// nothing while two or more are held.
void BuyOrChangePlan(const QStringList& plans, const QString& product,
                     const std::function<void()>& buy);

} // namespace vela
