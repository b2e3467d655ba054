#pragma once

#include "framework/features/shops/ui_price.h"

namespace vela {

/// Puts a price on a UIPrice and keeps its colour in step with the balance.
class PriceTagDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIPrice* price MEMBER price)
    Q_PROPERTY(int currencyId MEMBER currencyId)
    Q_PROPERTY(int value MEMBER value)

private:
    void OnEnable() override;

    zemko::UIPrice* price = nullptr;
    int currencyId = -1;
    int value = 0;
};

/// The page's wallet controls.
class ShopsDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A spend below 0 takes what there is.
    Q_INVOKABLE void AddCurrency(int currencyId, int amount);
};

} // namespace vela
