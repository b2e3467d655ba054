#include "platform/engine/net/web_request.h"

#include "platform/base/json.h"
#include "platform/engine/net/net_settings.h"
#include "platform/engine/net/network.h"

#include <QEventLoop>
#include <QThread>

namespace zemko {
namespace {

using Result = HttpResponse::Result;

HttpRequest MakePost(QString url, const QByteArray& contentType, QByteArray body) {
    return {"POST", std::move(url), {{"Content-Type", contentType}}, std::move(body)};
}

QNetworkRequest ToNetworkRequest(const HttpRequest& request) {
    QNetworkRequest result{QUrl(request.url)};
    // A null value would remove the header instead of sending it empty.
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value.isNull() ? QByteArray("") : value);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        result.hasRawHeader("authorization")
                            ? QNetworkRequest::SameOriginRedirectPolicy
                            : QNetworkRequest::NoLessSafeRedirectPolicy);
    return result;
}

// Qt 6.4 now and then takes a connection that closes in mid-body for the body's end. That can be
// told only when the answer announced its length.
bool IsCutShort(const QNetworkReply& reply, const HttpResponse& response) {
    return response.status == 200 && !reply.hasRawHeader("Content-Encoding") &&
           response.body.size() < reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
}

} // namespace

namespace {

/// What QUrl::toPercentEncoding() makes of `text`, in a third of its time: a form may carry a
/// picture of megabytes.
QByteArray PercentEncoded(const QString& text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QByteArray encoded(bytes.size() * 3, Qt::Uninitialized);
    char* end = encoded.data();
    for (const char byte : bytes) {
        const auto unit = static_cast<uchar>(byte);
        if ((unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') ||
            (unit >= '0' && unit <= '9') || unit == '-' || unit == '.' || unit == '_' ||
            unit == '~') {
            *end++ = byte;
        } else {
            *end++ = '%';
            *end++ = kHex[unit >> 4];
            *end++ = kHex[unit & 15];
        }
    }
    encoded.truncate(end - encoded.constData());
    return encoded;
}

} // namespace

QByteArray EncodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(PercentEncoded(name) + '=' + PercentEncoded(value));
    return pairs.join('&');
}

void SendBeforeQuit(const HttpRequest& request, std::chrono::milliseconds limit) {
    if (!IsWebAddress(QUrl(request.url)))
        return;
    // On a thread of its own, so that the main thread runs no more frames meanwhile.
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        QEventLoop loop;
        Network network;
        QObject::connect(&network, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        network.sendCustomRequest(ToNetworkRequest(request), request.method, request.body);
        loop.exec();
    }));
    thread->start();
    thread->wait();
}

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == "http" || url.scheme() == "https");
}

HttpRequest HttpRequest::Get(QString url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::PostForm(QString url, const FormFields& fields) {
    return MakePost(std::move(url), "application/x-www-form-urlencoded", EncodeForm(fields));
}

HttpRequest HttpRequest::PostJson(QString url, const QJsonValue& json) {
    return MakePost(std::move(url), "application/json", Json::Print(json));
}

void HttpRequest::SetHeader(const QByteArray& name, const QByteArray& value) {
    std::erase_if(headers, [&](const auto& header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    headers.emplace_back(name, value);
}

WebRequest::WebRequest(HttpRequest request) : request(std::move(request)) {}

WebRequest::~WebRequest() {
    ReleaseReply();
}

Task<HttpResponse> WebRequest::Send() {
    Q_ASSERT(!reply && !IsDone());
    Runtime& runtime = Runtime::Current();
    if (!IsWebAddress(QUrl(request.url))) {
        deadline = Clock::Ins().NextFrame(
            this, [this] { Finish(Result::ConnectionError, "Not a web address"); });
        return done.GetTask();
    }

    const qint64 mostAllowed = NetSettings::Ins().maxBodyBytes;
    bodyLimit =
        request.maxBodyBytes > 0 ? std::min(request.maxBodyBytes, mostAllowed) : mostAllowed;
    auto& network = runtime.Get<Network>();
    reply = request.method == "GET" ? network.get(ToNetworkRequest(request))
                                    : network.sendCustomRequest(ToNetworkRequest(request),
                                                                request.method, request.body);
    connect(reply, &QNetworkReply::readyRead, this, &WebRequest::ReadAvailable);
    connect(reply, &QNetworkReply::finished, this, &WebRequest::OnReplyFinished);
    busy = runtime.MarkBusy();
    // Until the server has answered, a subscription is work under way like any other request.
    if (request.staysOpen)
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { busy = nullptr; });
    if (request.timeout > 0) {
        deadline = Clock::Ins().After(this, request.timeout, TimeBase::Real, [this] {
            Finish(Result::ConnectionError, "Request timeout");
        });
    }
    return done.GetTask();
}

void WebRequest::ReadAvailable() {
    Runtime::Current().NoteArrival();
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // One byte more than fits tells that the body is too long, without taking in the rest.
    const qint64 room = bodyLimit - response.body.size();
    QByteArray piece = reply->isReadable()
                           ? reply->read(std::min(reply->bytesAvailable(), room + 1))
                           : QByteArray();
    const bool tooLarge = piece.size() > room;
    piece.truncate(room);
    const QPointer self(this);
    if (!piece.isEmpty()) {
        response.body += piece;
        Guarded([&] { received(piece); });
    }
    if (self && tooLarge && !IsDone()) {
        response.tooLarge = true;
        Finish(Result::ConnectionError,
               QString("The answer is longer than %1 bytes").arg(bodyLimit));
    }
}

void WebRequest::OnReplyFinished() {
    const QPointer self(this);
    ReadAvailable();
    if (!self || IsDone())
        return;

    if (response.status >= 400) {
        const QString reason =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        Finish(Result::ProtocolError,
               QString("HTTP/1.1 %1 %2").arg(response.status).arg(reason).trimmed());
    } else if (reply->error() != QNetworkReply::NoError) {
        Finish(Result::ConnectionError, reply->errorString().remove(reply->url().toString()));
    } else if (IsCutShort(*reply, response)) {
        Finish(Result::ConnectionError, "Connection closed");
    } else {
        Finish(Result::Success, {});
    }
}

void WebRequest::Finish(Result result, const QString& error) {
    response.result = result;
    response.error = error;
    deadline.Cancel();
    ReleaseReply();
    // Held until the waiters have run, as they may destroy this request or send the next one.
    const Runtime::BusyToken stillBusy = std::move(busy);
    done.Resolve(response);
}

void WebRequest::ReleaseReply() {
    if (!reply)
        return;
    reply->disconnect(this);
    // Not abort(): it reports an error of its own, and the network thread may have queued another
    // already, which Qt refuses with a warning. Deleting the reply ends its transfer as well.
    reply->deleteLater();
    reply = nullptr;
}

Task<HttpResponse> Fetch(HttpRequest request) {
    WebRequest exchange(std::move(request));
    co_return co_await exchange.Send();
}

} // namespace zemko
