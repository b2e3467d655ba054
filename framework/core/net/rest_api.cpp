/*
 * Sends requests and turns failures into HttpError. The text calls here and the typed templates
 * all pass through Exchange(), which applies the shared time limit, logs if the profile asks for
 * it and judges the response. Log lines go through MaskSecrets(), which shares its list of names
 * with IsSecretName().
 */
#include "framework/core/net/rest_api.h"

#include "framework/core/settings/global_config.h"

#include <QRegularExpression>

namespace zemko::RestAPI {
namespace {

constexpr auto kSecretNames =
    "(?:sessionId|authorizationCode|password|(?:id|access|refresh)?_?token)";

struct Limit : Service<Limit> {
    int seconds = 0;
};

} // namespace

QString MaskSecrets(QString text) {
    // The first group keeps the name and its separator, so "token=abc&x=1" becomes
    // "token=***&x=1".
    static const QRegularExpression secret(
        QString(R"((\b%1(?:=|"\s*:\s*"?))[^"&/,}\s]+)").arg(kSecretNames),
        QRegularExpression::CaseInsensitiveOption);
    return text.replace(secret, R"(\1***)");
}

int& timeOut() {
    return Limit::Ins().seconds;
}

Task<QString> detail::Exchange(HttpRequest request, QString requestUrl, Answer answer) {
    // Copied now because the request is moved into Fetch() and the method is needed again for the
    // response's log line.
    const QString method = request.method;
    const bool logged = GlobalConfig::Ins().LogRestApi();
    if (logged)
        LogRequest(method, request.url);
    // Read anew for each request, so a change to timeOut() doesn't touch one already sent.
    request.timeout = timeOut();

    const HttpResponse response = co_await Fetch(std::move(request));
    // Whatever else a failed connection leaves, a body cut at its limit must not pass for whole.
    if (response.tooLarge ||
        (answer == Answer::Text ? !response.Succeeded()
                                : response.result == HttpResponse::Result::ProtocolError))
        throw HttpError("HTTP ERROR " + response.error + ' ' + requestUrl, response.tooLarge);
    if (logged)
        LogResponse(method, requestUrl, response.Text());
    co_return response.Text();
}

Task<QString> GET(const QString& requestUrl, const PairList& queries) {
    return detail::Exchange(WebRequestBuilder::Get(requestUrl, queries), requestUrl,
                            detail::Answer::Text);
}

Task<QString> POST(const QString& requestUrl, const FormFields& form) {
    return detail::Exchange(WebRequestBuilder::Post(requestUrl, form), requestUrl,
                            detail::Answer::Text);
}

void LogRequest(const QString& method, const QString& uri) {
    Log::Info("RestAPI-" + method + ": " + MaskSecrets(uri));
}

void LogResponse(const QString& method, const QString& uri, const QString& response) {
    Log::Info("RestAPI-" + method + "-res: " + MaskSecrets(ShortifyURI(uri) + '\n' + response));
}

bool IsSecretName(const QString& name) {
    // Anchored to the whole name: "access_token" matches, "tokenCount" doesn't.
    static const QRegularExpression secret(
        QRegularExpression::anchoredPattern(QString(kSecretNames)),
        QRegularExpression::CaseInsensitiveOption);
    return secret.match(name).hasMatch();
}

QString ShortifyURI(const QString& uri) {
    return uri.mid(uri.lastIndexOf('/'));
}

} // namespace zemko::RestAPI
