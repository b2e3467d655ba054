#pragma once

#include "platform/engine/runtime.h"

#include <QNetworkReply>
#include <QPointer>

namespace zemko {

/// Names and values in the order they are sent. A name may occur twice.
using FormFields = std::vector<std::pair<QString, QString>>;

/// "a=1&b=2", percent-encoded, as an application/x-www-form-urlencoded body.
QByteArray EncodeForm(const FormFields& fields);

/// True for an http or https address with a host: the only kind to follow when it came from
/// outside.
bool IsWebAddress(const QUrl& url);

struct HttpRequest {
    static HttpRequest Get(QString url);
    static HttpRequest PostForm(QString url, const FormFields& fields);
    static HttpRequest PostJson(QString url, const QJsonValue& json);

    /// Replaces a header of that name. An empty value is sent as an empty header.
    void SetHeader(const QByteArray& name, const QByteArray& value);

    QByteArray method = "GET";
    QString url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// The limit for the whole exchange, in seconds of real time; 0 is none.
    double timeout = 0;
    /// A subscription that stays open. The runtime counts as busy with it only until it is
    /// answered.
    bool staysOpen = false;
    /// The longest body to take; 0 stands for NetSettings' limit. A longer one is cut there.
    qint64 maxBodyBytes = 0;
};

struct HttpResponse {
    enum class Result {
        Success,
        /// The server answered with a status of 400 or more.
        ProtocolError,
        /// No answer, or only a part of one: no connection, a bad certificate, a time-out.
        ConnectionError,
    };

    bool Succeeded() const { return result == Result::Success; }
    QString Text() const { return QString::fromUtf8(body); }

    Result result = Result::ConnectionError;
    /// 0 when the server was not reached.
    int status = 0;
    QByteArray body;
    /// Why it failed. It never repeats the address, which may hold secrets.
    QString error;
    /// The body grew past the request's limit: it holds the part up to the limit, and the
    /// exchange ended there as a connection error.
    bool tooLarge = false;
};

/// One HTTP exchange whose body can be read while it grows. Only http(s) addresses are opened,
/// certificates are checked, and a request with an authorization header follows redirects only
/// within its origin. Destroying it abandons the exchange and drops the task.
class WebRequest : public QObject {
    Q_OBJECT

public:
    explicit WebRequest(HttpRequest request);
    ~WebRequest() override;

    /// May be changed until it is sent.
    HttpRequest& Request() { return request; }

    /// Call it once. The task never throws, and never finishes inside this call.
    Task<HttpResponse> Send();

    bool IsDone() const { return !done.IsPending(); }
    /// The status and the body so far; complete once it is done.
    const HttpResponse& Response() const { return response; }

    /// Raised with each piece of the body, after it was added to Response().
    Event<const QByteArray&> received;

private:
    void ReadAvailable();
    void OnReplyFinished();
    void Finish(HttpResponse::Result result, const QString& error);
    void ReleaseReply();

    HttpRequest request;
    HttpResponse response;
    QPointer<QNetworkReply> reply;
    Timer deadline;
    Runtime::BusyToken busy;
    Deferred<HttpResponse> done;
    qint64 bodyLimit = 0;
};

/// Sends a request whose answer is wanted only when it is whole.
Task<HttpResponse> Fetch(HttpRequest request);

/// For the last request of a run: blocks until it is answered, or for `limit` at most.
void SendBeforeQuit(const HttpRequest& request, std::chrono::milliseconds limit);

} // namespace zemko
