#pragma once

#include "platform/ports/cloud/cloud_app.h"

#include <QJsonValue>

namespace zemko {

/// The cloud's callable functions, as the signed-in user.
class CloudFunctions : public Port<CloudFunctions> {
public:
    /// The function's result. Ours all answer a string that holds JSON.
    virtual Task<QJsonValue> Call(QString name, QJsonValue data) = 0;
};

} // namespace zemko
