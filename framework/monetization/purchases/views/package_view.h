#pragma once

#include "framework/core/scene/base_ui_data.h"
#include "framework/monetization/offers/in_store_package.h"
#include "platform/engine/scene/component.h"

namespace zemko {

/// What a buy button and a shop card share. It has no price until the store is set up.
class PackageView : public Component, public BaseUIData<InStorePackagePtr> {
    Q_OBJECT
    QML_ANONYMOUS
    /// The package to bind in the first frame; -1 when SetData() will bring one.
    Q_PROPERTY(int packageId MEMBER packageId)
    Q_PROPERTY(QString titleText MEMBER titleText NOTIFY changed)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText NOTIFY changed)
    Q_PROPERTY(QString priceText MEMBER priceText NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)

public:
    const InStorePackagePtr& InStorePackage() const { return package; }

    /// A tap. It does nothing when the package is missing or sold out.
    Q_INVOKABLE void Purchase();

signals:
    void changed();

protected:
    virtual void UpdateUI() = 0;
    virtual void OnPurchaseClicked() = 0;
    /// The store has been set up since this view was enabled without it.
    virtual void OnStoreReady() = 0;

    void OnCreate() override;
    void OnFirstFrame() override;

    /// False when the store is not set up yet; OnStoreReady() then follows.
    bool RequireStore();
    /// Each is plain, or the id of a text.
    void SetTexts(const QString& title, const QString& description);

    int packageId = -1;
    InStorePackagePtr package;
    QString priceText;
    bool interactable = false;

private:
    void OnStoreInitialized();

    QString titleText;
    QString descriptionText;
};

/// A plain buy button for one package.
class UIIAPButton : public PackageView {
    Q_OBJECT
    QML_ELEMENT
    /// The price before the promotion; empty without one.
    Q_PROPERTY(QString promotionPriceText MEMBER promotionPriceText NOTIFY changed)

public:
    void SetData(const InStorePackagePtr& newPackage) override;
    QString ProductId() const { return package ? package->AvailableProductId() : QString(); }

    Event<UIIAPButton&> onPerformPurchase;

protected:
    void OnEnable() override;
    void OnStoreReady() override { UpdateUI(); }
    void UpdateUI() override;
    void OnPurchaseClicked() override;

private:
    QString promotionPriceText;
};

/// The button that restores earlier purchases.
class UIIAPRestore : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Restore();
};

} // namespace zemko
