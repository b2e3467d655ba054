#pragma once

#include "framework/core/net/web_request_builder.h"

/// GET and POST with text or typed answers. A text call throws an HttpError "HTTP ERROR ..." for a
/// status of 400 or more and for a failed connection. A typed call throws the same for such a
/// status and for an answer cut at its size limit, and Json::ParseError for a body that is not
/// JSON, which is what a failed connection leaves.
namespace zemko::RestAPI {

class HttpError : public Error {
public:
    HttpError(const QString& message, bool tooLarge) : Error(message), tooLarge(tooLarge) {}

    /// The answer grew past its size limit, which is the server's fault and not the connection's.
    bool TooLarge() const { return tooLarge; }

private:
    bool tooLarge;
};

using SerializeHelper::Deserialize;
using SerializeHelper::Serialize;

/// The limit for each request in seconds; 0, as at the start, is none.
int& timeOut();

namespace detail {

enum class Answer { Text, Typed };
Task<QString> Exchange(HttpRequest request, QString requestUrl, Answer answer);

template <class T>
Task<T> ExchangeTyped(HttpRequest request, QString requestUrl) {
    co_return Deserialize<T>(
        co_await Exchange(std::move(request), std::move(requestUrl), Answer::Typed));
}

} // namespace detail

Task<QString> GET(const QString& requestUrl, const PairList& queries = {});
Task<QString> POST(const QString& requestUrl, const FormFields& form);

template <class T>
Task<T> GET(const QString& requestUrl, const PairList& queries = {}) {
    return detail::ExchangeTyped<T>(WebRequestBuilder::Get(requestUrl, queries), requestUrl);
}

template <class T, std::same_as<FormFields> Form>
Task<T> POST(const QString& requestUrl, const Form& form) {
    return detail::ExchangeTyped<T>(WebRequestBuilder::Post(requestUrl, form), requestUrl);
}

template <class T>
Task<T> POST(const QString& requestUrl, const PairList& data) {
    return POST<T>(requestUrl, WebRequestBuilder::BuilForm(data));
}

/// These write whatever the profile says. The values of secret names are masked.
void LogRequest(const QString& method, const QString& uri);
void LogResponse(const QString& method, const QString& uri, const QString& response);

/// True for the names whose values never go into the log: session ids, tokens and the like.
bool IsSecretName(const QString& name);
/// Masks their values in name=value and in "name":"value".
QString MaskSecrets(QString text);

/// From the last "/" on.
QString ShortifyURI(const QString& uri);

} // namespace zemko::RestAPI
