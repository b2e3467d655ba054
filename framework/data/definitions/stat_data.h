#pragma once

#include "framework/data/definitions/stat_value.h"

namespace zemko {

/// One stat of the user. Only the value is saved; the rest comes from the stat's definition.
template <class Value>
struct BasicStatData {
    BasicStatData() = default;
    explicit BasicStatData(const StatValue& initial) : value(initial) {}

    int id = 0;
    QString name;
    bool sync = false;
    Value value{};

    BOOST_DESCRIBE_CLASS(BasicStatData, (), (value), (), ())
};

using StatData = BasicStatData<StatValue>;
/// A stat whose definition is marked `safe`. Making one from a Float throws.
using SafeStatData = BasicStatData<int>;

} // namespace zemko
