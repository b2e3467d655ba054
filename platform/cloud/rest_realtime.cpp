/*
 * Keeps a streaming HTTP request open on one value and passes each new value to a handler. An
 * endless loop gets an ID token, opens the stream and waits for it to end, then pauses and starts
 * again. While the stream is open, arriving bytes are gathered into lines, lines into events, and
 * a put at the root path into a call of the handler.
 */
#include "platform/cloud/rest_realtime.h"

#include "platform/engine/net/addresses.h"
#include "platform/ports/cloud/cloud_auth.h"

namespace zemko {
namespace {

constexpr double kFirstRetrySeconds = 0.5;
constexpr double kLongestRetrySeconds = 15;

class ValueWatch final : public CloudRealtime::Subscription, public Trackable {
public:
    ValueWatch(QString url, CloudRealtime::Handler handler)
        : url(std::move(url)), handler(std::move(handler)) {
        Run();
    }

private:
    Task<> Run() {
        for (;;) {
            try {
                // The flag is cleared as it is handed over, so one refusal affects only one token
                // request.
                Prepare(co_await CloudAuth::Ins().IdToken(std::exchange(tokenRefused, false)));
                const HttpResponse response = co_await connection->Send();
                tokenRefused |= response.status == 401;
            } catch (const AuthException&) {
                // Without a token there is nothing to do but try again.
            }
            co_await Delay(retrySeconds, TimeBase::Real);
            // Without a put the pauses are 0.5, 1, 2, 4, 8 and then 15 seconds. A put at the root
            // sets the next one back to 0.5.
            retrySeconds = std::min(retrySeconds * 2, kLongestRetrySeconds);
        }
    }

    void Prepare(const QString& token) {
        HttpRequest request =
            HttpRequest::Get(Addresses::Resolve(url) + '?' + EncodeForm({{"auth", token}}));
        request.SetHeader("Accept", "text/event-stream");
        request.staysOpen = true;
        // A line cut off when the last connection ended must not be joined to the first line of
        // the new one.
        unread.clear();
        eventName.clear();
        connection = std::make_unique<WebRequest>(std::move(request));
        connection->received.Add(this, &ValueWatch::Read);
    }

    void Read(const QByteArray& piece) {
        unread += piece;
        const Owner self(this);
        // A piece may end in the middle of a line; that rest stays in unread until its newline
        // arrives. The owner is asked first, since the handler may have destroyed the members that
        // the loop reads.
        for (qsizetype end = 0; self.IsAlive() && (end = unread.indexOf('\n')) >= 0;) {
            const QByteArray line = unread.left(end);
            unread.remove(0, end + 1);
            if (line.startsWith("event:"))
                eventName = line.mid(6).trimmed();
            else if (line.startsWith("data:"))
                OnEvent(QJsonDocument::fromJson(line.mid(5)));
        }
    }

    void OnEvent(const QJsonDocument& data) {
        tokenRefused |= eventName == "auth_revoked";
        if (eventName != "put" || data["path"] != "/")
            return;
        retrySeconds = kFirstRetrySeconds;
        // Each new connection begins with the current value, which may be no news.
        const QJsonValue value = data["data"];
        if (std::exchange(reported, value) != value) {
            // A copy, since the handler may destroy this watch.
            Guarded(std::bind_front(handler, value));
        }
    }

    const QString url;
    const CloudRealtime::Handler handler;
    std::unique_ptr<WebRequest> connection;
    QByteArray unread;
    QByteArray eventName;
    // Undefined differs from JSON null, so a first value of null is still reported.
    QJsonValue reported = QJsonValue::Undefined;
    bool tokenRefused = false;
    double retrySeconds = kFirstRetrySeconds;
};

} // namespace

std::unique_ptr<CloudRealtime::Subscription> RestRealtime::Watch(QString path, Handler handler) {
    // Slashes stay as separators while other special characters are escaped: "a b/c" becomes
    // "a%20b/c.json".
    return std::make_unique<ValueWatch>(url + '/' + QUrl::toPercentEncoding(path, "/") + ".json",
                                        std::move(handler));
}

} // namespace zemko
