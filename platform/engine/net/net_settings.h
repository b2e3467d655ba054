#pragma once

#include "platform/base/json.h"

#include <boost/describe.hpp>

namespace zemko {

/// Limits for what comes from servers, from GameAssets/NetSettings.json.
struct NetSettings {
    static const NetSettings& Ins();

    /// No body from a server may be longer, whatever it holds: a picture, a page of records or an
    /// answer. Requests may ask for less.
    qint64 maxBodyBytes = 16 * 1024 * 1024;

    void CheckValues(Json::Reader& reader) const;
};
BOOST_DESCRIBE_STRUCT(NetSettings, (), (maxBodyBytes))

} // namespace zemko
