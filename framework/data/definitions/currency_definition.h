#pragma once

#include "framework/core/definitions/asset_names.h"
#include "framework/core/definitions/data_object.h"

namespace zemko {

BOOST_DEFINE_ENUM_CLASS(CurrencyType, Hard, Soft)
BOOST_DEFINE_ENUM_CLASS(NumericType, Number, BigNumber)

struct CurrencyDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;

    CurrencyType type = CurrencyType::Hard;
    NumericType numericType = NumericType::Number;
    Sprite icon;
    Sprite bigIcon;
    int initialValue = 0;
    double maxValue = 99999999;
    QString description;
    /// Growth adds one unit each `growPeriod` seconds, up to `growMaxValue`.
    bool growOverTime = false;
    int growValue = 1;
    int growMaxValue = 20;
    int growPeriod = 600;
    /// Mirrored in the cloud document.
    bool sync = true;
};
BOOST_DESCRIBE_STRUCT(CurrencyDefinition, (BaseDefinition),
                      (type, numericType, icon, bigIcon, initialValue, maxValue, description,
                       growOverTime, growValue, growMaxValue, growPeriod, sync))

/// An amount of one currency inside another table.
struct CurrencyDetail : BaseDetail<CurrencyDefinition> {
    using BaseDetail::BaseDetail;

    int value = 0;

protected:
    const CurrencyDefinition* GetDefinition(int currencyId) const override;
};
BOOST_DESCRIBE_STRUCT(CurrencyDetail, (BaseDetail<CurrencyDefinition>), (value))

/// `srcValue` units of one currency are worth `destValue` units of another.
struct CurrencyExchange {
    int srcCurrency = 0;
    int destCurrency = 0;
    int srcValue = 1;
    int destValue = 1;
};
BOOST_DESCRIBE_STRUCT(CurrencyExchange, (), (srcCurrency, destCurrency, srcValue, destValue))

struct PriceConfig {
    /// None when the currency does not exist; its name is then empty.
    const CurrencyDefinition* Currency() const;
    QString CurrencyName() const;

    /// In single precision, rounded to the nearest whole amount with ties to even.
    PriceConfig operator*(float factor) const;
    QString ToString() const;

    int currencyId = -1;
    qint64 value = 10;
};
BOOST_DESCRIBE_STRUCT(PriceConfig, (), (currencyId, value))

} // namespace zemko
