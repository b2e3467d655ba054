/*
 * Looks a currency up in the GameDefinitionAsset singleton by its id on each call, and scales
 * prices with saturation at the range of qint64.
 */
#include "framework/data/definitions/currency_definition.h"

#include "framework/data/definitions/game_definition_asset.h"

#include <cmath>

namespace zemko {

const CurrencyDefinition* CurrencyDetail::GetDefinition(int currencyId) const {
    return GameDefinitionAsset::Ins().FindCurrency(currencyId);
}

const CurrencyDefinition* PriceConfig::Currency() const {
    return GameDefinitionAsset::Ins().FindCurrency(currencyId);
}

QString PriceConfig::CurrencyName() const {
    return FieldOf(Currency(), &CurrencyDefinition::name);
}

PriceConfig PriceConfig::operator*(float factor) const {
    constexpr float limit = 0x1.fffffep62f; // The largest float that a qint64 holds.
    // A value of 10 times 0.25 gives 2.5 and becomes 2. Above 16777216 a float skips whole
    // numbers, so even a factor of 1 can shift a large value.
    const float scaled = std::nearbyint(static_cast<float>(value) * factor);
    // The clamp comes before the cast, because converting a float outside the range of qint64 is
    // undefined.
    return {currencyId, static_cast<qint64>(std::clamp(scaled, -limit, limit))};
}

QString PriceConfig::ToString() const {
    return CurrencyName() + " - " + QString::number(value);
}

} // namespace zemko
