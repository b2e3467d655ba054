/*
 * Shows a price that is redrawn when its currency's record changes, and adds to or takes from a
 * balance.
 */
#include "examples/gallery/pages/shops/shops_demo.h"

#include "framework/data/records/user_currency.h"

namespace vela {

using namespace zemko;

void PriceTagDemo::OnEnable() {
    price->SetPrice({.currencyId = currencyId, .value = value});
    if (const auto currency = price->Currency())
        currency->Subscribe(WhileActive(), [this](BaseUserData&) { price->UpdateUI(); });
}

void ShopsDemo::AddCurrency(int currencyId, int amount) {
    Guarded([&] {
        // With a balance of 30, an amount of -50 becomes -30, so the balance ends at 0.
        if (const auto currency = UserCurrency::Get(currencyId))
            currency->AddValue(std::max<double>(amount, -currency->Value()));
    });
}

} // namespace vela
