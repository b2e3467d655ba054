/*
 * Turns one HTTP exchange into a JSON object or a RestError, and builds the authorised call on top
 * of it. CallRestAsUser adds the bearer token, hands the request to CallRest and, on a 401, goes
 * round once more with a fresh token.
 */
#include "platform/cloud/rest_call.h"

#include "platform/engine/net/addresses.h"
#include "platform/ports/cloud/cloud_auth.h"

namespace zemko {

Task<QJsonValue> CallRest(HttpRequest request, double timeout) {
    request.url = Addresses::Resolve(request.url);
    request.timeout = timeout;
    const HttpResponse response = co_await Fetch(std::move(request));
    // Parsed before the result is checked, because a refusal carries its message and kind in the
    // body too. A body that is not JSON leaves the fallbacks.
    const QJsonDocument answer = QJsonDocument::fromJson(response.body);
    if (response.result == HttpResponse::Result::ProtocolError) {
        throw RestError(answer["error"]["message"].toString(response.error), response.status,
                        answer["error"]["status"].toString());
    }
    if (response.tooLarge)
        Log::Error("Cloud - " + response.error);
    // Status 0 keeps these failures from being taken for the 401 that renews a token.
    if (!response.Succeeded())
        throw RestError(response.error, 0, {}, response.tooLarge);
    if (!answer.isObject())
        throw RestError("The answer is not a JSON object", response.status, {});
    co_return answer.object();
}

Task<QJsonValue> CallRestAsUser(Owner owner, HttpRequest request, double timeout) {
    return CallRestAsUser(owner, std::move(request), timeout, CloudAuth::Ins().IdToken(false));
}

Task<QJsonValue> CallRestAsUser(Owner, HttpRequest request, double timeout, Task<QString> idToken) {
    for (bool renew = false;; renew = true) {
        if (renew)
            idToken = CloudAuth::Ins().IdToken(true);
        const QString token = co_await idToken;
        request.SetHeader("Authorization", "Bearer " + token.toUtf8());
        try {
            // Copied, not moved, since a second pass may need the request again.
            co_return co_await CallRest(request, timeout);
        } catch (const CloudError& error) {
            if (renew || error.Status() != 401)
                throw;
        }
    }
}

} // namespace zemko
