#pragma once

#include "platform/engine/task.h"

/// The cloud's functions for Sign in with Apple tokens. Neither throws.
namespace zemko::CloudFunctionHelper {

/// Empty on any failure. The token is a secret.
Task<QString> GetRefreshToken(QString authorizationCode);
Task<bool> RevokeToken(QString authorizationCode);

} // namespace zemko::CloudFunctionHelper
