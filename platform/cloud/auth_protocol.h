#pragma once

#include "platform/base/json.h"
#include "platform/ports/cloud/cloud_auth.h"

/// The wire forms of the authentication service.
namespace zemko::AuthProtocol {

/// The body of "signInWithPassword" or "signInWithIdp", whichever takes that credential.
QJsonObject WriteCredential(const CloudCredential& credential);

/// The user in an answer of "lookup".
CloudUser ReadUser(const QJsonValue& answer);

AuthException ToAuthException(const CloudError& error);

} // namespace zemko::AuthProtocol
