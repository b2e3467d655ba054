#pragma once

#include "framework/core/settings/ads_config.h"

namespace zemko {

enum class AdsAction { None, Loaded, LoadFailed, Show, RewardReceived, Click, Canceled, NoFill };
BOOST_DESCRIBE_ENUM(AdsAction, None, Loaded, LoadFailed, Show, RewardReceived, Click, Canceled,
                    NoFill)

/// What one impression earned.
struct AdsValue {
    QString AdUnit;
    QString AdsFormat;
    QString AdsSourceName;
    /// Despite its name, in whole units of the currency.
    double ValueMicros = 0;
    QString CurrencyCode;
    int PrecisionType = 0;
};

} // namespace zemko
