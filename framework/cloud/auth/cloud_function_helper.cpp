/*
 * Sends an Apple authorization code to one of two cloud functions and reads the JSON text that
 * comes back. Both requests go through Call, which yields an answer only on success. The public
 * functions turn everything else, standard exceptions included, into an empty string or false.
 */
#include "framework/cloud/auth/cloud_function_helper.h"

#include "platform/base/json.h"
#include "platform/ports/cloud/cloud_functions.h"

namespace zemko {
namespace {

/// The function's answer when it reports success.
Task<std::optional<QJsonObject>> Call(QString name, QString code) {
    const QJsonValue data = co_await CloudFunctions::Ins().Call(name, QJsonObject{{"code", code}});
    const QJsonObject answer = Json::Parse(data.toString().toUtf8()).toObject();
    // Only the number 0 means success: a missing "result" or the string "0" gives no answer.
    co_return answer["result"] == QJsonValue(0) ? std::optional(answer) : std::nullopt;
}

} // namespace

Task<QString> CloudFunctionHelper::GetRefreshToken(QString authorizationCode) {
    try {
        const auto answer = co_await Call("apple-getRefreshToken", authorizationCode);
        co_return answer ? answer->value("refresh_token").toString() : QString();
    } catch (const std::exception&) {
        co_return QString();
    }
}

Task<bool> CloudFunctionHelper::RevokeToken(QString authorizationCode) {
    try {
        co_return (co_await Call("apple-revokeToken", authorizationCode)).has_value();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        co_return false;
    }
}

} // namespace zemko
