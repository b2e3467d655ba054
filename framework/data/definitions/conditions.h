#pragma once

#include "platform/base/json.h"

/// The small condition, limit and period records that the content tables share.
namespace zemko {

struct StatRequireDetail {
    bool Satify(qint64 current) const { return current >= value; }

    int statId = -1;
    qint64 value = 1;
};
BOOST_DESCRIBE_STRUCT(StatRequireDetail, (), (statId, value))

BOOST_DEFINE_ENUM_CLASS(CompareFunc, None, LessThan, LessOrEqual, Equal, GreaterOrEqual, Greater,
                        NotEqual)

struct ComparableValueInt {
    /// Whether `current` stands to `value` as `compareType` says. None accepts everything.
    bool Compare(int current) const;

    /// The stat or content that is compared.
    int contentId = -1;
    CompareFunc compareType = CompareFunc::Equal;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(ComparableValueInt, (), (contentId, compareType, value))

BOOST_DEFINE_ENUM_CLASS(LimitType, Unlimit, ByAmount)

struct LimitConfig {
    LimitType type = LimitType::Unlimit;
    int value = -1;
};
BOOST_DESCRIBE_STRUCT(LimitConfig, (), (type, value))

BOOST_DEFINE_ENUM_CLASS(PeriodType, Second, Day, Week, Month)

struct PeriodConfig {
    PeriodType type = PeriodType::Day;
    int duration = 1;
};
BOOST_DESCRIBE_STRUCT(PeriodConfig, (), (type, duration))

} // namespace zemko
