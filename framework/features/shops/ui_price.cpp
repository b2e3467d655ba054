/*
 * Turns a bound price and the user's balance into the text, icon and flags that QML reads. Both
 * setters store the price and end in UpdateUI(), which reads the balance afresh on each call.
 */
#include "framework/features/shops/ui_price.h"

#include "framework/core/util/number_ext.h"
#include "framework/core/util/string_ext.h"
#include "framework/data/records/user_currency.h"

namespace zemko {

void UIPrice::SetPrice(const zemko::PriceConfig& value) {
    price = value;
    currencyId = value.currencyId;
    const auto currency = Currency();
    currencyIcon = currency ? currency->Icon().Url() : QUrl();
    UpdateUI();
}

void UIPrice::SetPriceValue(qint64 value) {
    if (!price)
        price = zemko::PriceConfig{.currencyId = currencyId};
    price->value = value;
    UpdateUI();
}

bool UIPrice::UserCanPay() const {
    const auto currency = Currency();
    return price && currency && currency->Value() >= static_cast<double>(price->value);
}

std::shared_ptr<Currency> UIPrice::Currency() const {
    return UserCurrency::Get(currencyId);
}

void UIPrice::UpdateUI() {
    const auto currency = Currency();
    if (!price || !currency)
        return;
    // SetPriceValue() sets no icon, and SetPrice() leaves it empty while the currency is missing,
    // so it is fetched here on the first draw that can.
    if (currencyIcon.isEmpty())
        currencyIcon = currency->Icon().Url();
    canPay = UserCanPay();
    // A price of 0 also passes the payment test on a balance of 0, as 0 >= 0.
    free = price->value == 0;
    priceText = !free                ? NumberExt::ToShortString(price->value, digit, precision)
                : freeTerm.isEmpty() ? QStringLiteral("Free")
                                     : StringExt::ToLocalized(freeTerm);
    icon = free ? QUrl() : currencyIcon;
    emit changed();
}

} // namespace zemko
