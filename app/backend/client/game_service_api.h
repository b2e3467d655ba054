#pragma once

#include "app/backend/client/response_code.h"
#include "framework/core/net/web_request_builder.h"
#include "platform/engine/background.h"

namespace vela {

/// The transport of every backend call. A failed exchange throws GameServiceException, after
/// raising GameService's event for its code; a body that is not JSON throws Json::ParseError. A
/// call that is refused for an expired token is repeated once, after a refresh.
class GameServiceAPI {
public:
    /// The refresh itself must not ask for a refresh.
    enum class OnExpiry { RefreshAndRepeat, Fail };

    static QString GetURL(const QString& action);
    /// The backend takes pairs in the path: address/a=1&b=2.
    static QString ParseQueries(const QString& address, const PairList& items);
    static HttpRequest Get(const QString& address, const PairList& items);
    static void AppendHeader(HttpRequest& request);

    template <class T>
    static Task<T> Get(QString action, PairList items = {}) {
        const HttpRequest request = Get(GetURL(action), items);
        co_return co_await Decode<T>(
            co_await Exchange(action, request, OnExpiry::RefreshAndRepeat));
    }

    /// Gives the body.
    static Task<QByteArray> Post(const QString& action, const FormFields& form = {},
                                 OnExpiry onExpiry = OnExpiry::RefreshAndRepeat);

    template <class T>
    static Task<T> Post(QString action, FormFields form = {},
                        OnExpiry onExpiry = OnExpiry::RefreshAndRepeat) {
        const QByteArray body = co_await Post(action, form, onExpiry);
        if (body.isEmpty())
            throw GameServiceException(ResponseCode::EMPTY, "Response text is empty!!!");
        co_return co_await Decode<T>(body);
    }

    /// A request for the caller to send and to read while it arrives. Nothing above applies to it.
    static std::unique_ptr<WebRequest> StreamPost(const QString& action,
                                                  const FormFields& form = {});

    static Task<QByteArray> HandleResponse(QString method, QString action, HttpRequest request);
    [[noreturn]] static void HandleResponseError(const QString& method, const QString& action,
                                                 const HttpResponse& response);
    static GameServiceException CreateExceptionWithoutResponse(const QString& action,
                                                               const HttpResponse& response);
    static void HandleException(const GameServiceException& error);

    /// Only while the profile logs requests; secrets are masked.
    static void Log(const QString& text);
    static void LogError(const QString& text);

    /// The two ends of an endpoint operation: a backend error is logged, and gives either no record
    /// or one that holds only the error's code.
    template <class T>
    static Task<Reply<T>> OrNone(Task<T> call) {
        try {
            co_return co_await call;
        } catch (const GameServiceException& error) {
            LogError(error.Message());
            co_return Reply<T>(std::nullopt, error.code);
        }
    }

    template <class T>
    static Task<T> OrCode(Task<T> call) {
        try {
            co_return co_await call;
        } catch (const GameServiceException& error) {
            LogError(error.Message());
            co_return T{.code = error.code};
        }
    }

private:
    static Task<QByteArray> Exchange(QString action, HttpRequest request, OnExpiry onExpiry);

    template <class T>
    static Task<T> Decode(QByteArray body) {
        // Speech and pictures come as hundreds of kilobytes of JSON.
        constexpr qsizetype kLargeBody = 32 * 1024;
        if (body.size() < kLargeBody)
            co_return Json::Deserialize<T>(body);
        co_return co_await RunInBackground([body] { return Json::Deserialize<T>(body); });
    }
};

} // namespace vela
