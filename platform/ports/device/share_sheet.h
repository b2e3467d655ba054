#pragma once

#include "platform/engine/runtime.h"

#include <boost/describe.hpp>

namespace zemko {

struct ShareContent {
    QString text;
    QString url;
    /// The package of the one app to share with; empty lets the user choose.
    QString target;
};

enum class ShareResult { Unknown, Shared, NotShared };
BOOST_DESCRIBE_ENUM(ShareResult, Unknown, Shared, NotShared)

struct ShareReport {
    ShareResult result = ShareResult::Unknown;
    QString target;
};

/// Passes content on to other apps.
class ShareSheet : public Port<ShareSheet> {
public:
    virtual Task<ShareReport> Share(ShareContent content) = 0;
    virtual bool TargetExists(const QString& target) const = 0;
};

} // namespace zemko
