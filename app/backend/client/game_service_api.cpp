#include "app/backend/client/game_service_api.h"

#include "app/backend/client/session.h"
#include "app/backend/config/backend_settings.h"
#include "framework/core/net/rest_api.h"
#include "framework/core/settings/global_config.h"
#include "platform/engine/net/addresses.h"

namespace vela {
namespace {

using enum ResponseCode;

constexpr double kTimeoutSeconds = 180;
constexpr auto kLogPrefix = "GameService - ";

struct ErrorAnswer {
    ResponseCode code = UNKNOWN_ERROR;
    QString err;
};
BOOST_DESCRIBE_STRUCT(ErrorAnswer, (), (code, err))

/// None when the body is not a JSON object.
std::optional<GameServiceException> ReadError(const QByteArray& body) {
    try {
        ErrorAnswer answer;
        if (!Json::ReadInto(Json::Parse(body), answer))
            return std::nullopt;
        // An error answer is never a success, whatever it says.
        return GameServiceException(answer.code == SUCCESS ? UNKNOWN_ERROR : answer.code,
                                    answer.err);
    } catch (const Json::ParseError&) {
        return std::nullopt;
    }
}

void LogAnswer(const QString& method, const QString& action, const QByteArray& body) {
    if (GlobalConfig::Ins().LogRestApi())
        GameServiceAPI::Log(method + "-res - /" + action + " - " + QString::fromUtf8(body));
}

} // namespace

QString GameServiceAPI::GetURL(const QString& action) {
    return Addresses::Resolve(GameService::GameServiceURL()) + '/' + action;
}

QString GameServiceAPI::ParseQueries(const QString& address, const PairList& items) {
    return address + '/' + WebRequestBuilder::ParseQueries({}, items).sliced(1);
}

HttpRequest GameServiceAPI::Get(const QString& address, const PairList& items) {
    return HttpRequest::Get(ParseQueries(address, items));
}

void GameServiceAPI::AppendHeader(HttpRequest& request) {
    const Session& session = Session::Ins();
    request.SetHeader("authorization", "Bearer " + session.authToken.toUtf8());
    request.SetHeader("version", session.version.toUtf8());
    request.SetHeader("platform", session.platform.toUtf8());
    request.timeout = kTimeoutSeconds;
}

Task<QByteArray> GameServiceAPI::Post(const QString& action, const FormFields& form,
                                      OnExpiry onExpiry) {
    return Exchange(action, WebRequestBuilder::Post(GetURL(action), form), onExpiry);
}

std::unique_ptr<WebRequest> GameServiceAPI::StreamPost(const QString& action,
                                                       const FormFields& form) {
    auto request = std::make_unique<WebRequest>(WebRequestBuilder::Post(GetURL(action), form));
    AppendHeader(request->Request());
    request->Request().maxBodyBytes = BackendSettings::Ins().maxAnswerBytes;
    return request;
}

Task<QByteArray> GameServiceAPI::Exchange(QString action, HttpRequest request, OnExpiry onExpiry) {
    const QString method = request.method;
    AppendHeader(request);
    Log(method + " - " + request.url);

    std::exception_ptr expired;
    try {
        const QByteArray body = co_await HandleResponse(method, action, request);
        LogAnswer(method, action, body);
        co_return body;
    } catch (const GameServiceException& error) {
        if (error.code != TOKEN_EXPIRED || onExpiry == OnExpiry::Fail)
            throw;
        expired = std::current_exception();
    }
    if (!co_await GameService::ValidateToken(true))
        std::rethrow_exception(expired);
    co_return co_await Exchange(action, request, OnExpiry::Fail);
}

Task<QByteArray> GameServiceAPI::HandleResponse(QString method, QString action,
                                                HttpRequest request) {
    const HttpResponse response = co_await Fetch(std::move(request));
    if (response.result == HttpResponse::Result::ProtocolError)
        HandleResponseError(method, action, response);
    if (response.tooLarge)
        throw GameServiceException(ANSWER_TOO_LARGE, "Answer Too Large: " + response.error);
    if (!response.Succeeded())
        throw GameServiceException(CONNECTION_ERROR,
                                   StringExt::Format("Server Unavailable: [{0}]", response.status));
    co_return response.body;
}

void GameServiceAPI::HandleResponseError(const QString& method, const QString& action,
                                         const HttpResponse& response) {
    LogAnswer(method, action, response.body);
    const GameServiceException error =
        ReadError(response.body).value_or(CreateExceptionWithoutResponse(action, response));
    HandleException(error);
    throw error;
}

GameServiceException GameServiceAPI::CreateExceptionWithoutResponse(const QString& action,
                                                                    const HttpResponse& response) {
    switch (const auto code = static_cast<ResponseCode>(response.status)) {
    case LOGIN_OTHER_DEVICE:
        return {code, "Already login other device"};
    case UNDER_MAINTENANCE:
        return {code, "Server Under Maintenance"};
    case OLD_VERSION:
        return {code, "Client update required"};
    default:
        return {UNKNOWN_ERROR, StringExt::Format("HTTP ERROR - {0} - {1} - {2}", action,
                                                 response.status, response.error)};
    }
}

void GameServiceAPI::HandleException(const GameServiceException& error) {
    switch (error.code) {
    case INVALID_SESSION:
        return GameService::OnInvalidSession()();
    case LOGIN_OTHER_DEVICE:
        return GameService::OnLoginOtherDevice()();
    case OLD_VERSION:
        return GameService::OnRequireClientUpdate()();
    case UNDER_MAINTENANCE:
        return GameService::OnServerUnderMaintenance()();
    default:
        return;
    }
}

void GameServiceAPI::Log(const QString& text) {
    if (GlobalConfig::Ins().LogRestApi())
        zemko::Log::Info(kLogPrefix + RestAPI::MaskSecrets(text));
}

void GameServiceAPI::LogError(const QString& text) {
    zemko::Log::Error(kLogPrefix + text);
}

} // namespace vela
