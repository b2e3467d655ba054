#pragma once

#include "platform/base/json.h"
#include "platform/engine/task.h"

namespace zemko {

/// Where the game-service server places the caller.
struct GeoCountry {
    std::vector<qint64> range;
    QString country;
};
BOOST_DESCRIBE_STRUCT(GeoCountry, (), (range, country))

namespace ApplicationHelper {

/// None after any failure, which is logged.
Task<std::optional<GeoCountry>> GetGeoCountry();

} // namespace ApplicationHelper
} // namespace zemko
