#pragma once

#include "platform/base/event.h"

#include <QNetworkAccessManager>
#include <QPointer>

namespace zemko {

class OwnServerReply;

/// The one `QNetworkAccessManager` of a runtime, through which every request of the app goes.
///
/// A port of this machine's loopback answers whoever took it first, another user of the machine
/// too, and Qt writes a request to whatever it connects to. So a plain-http request goes out on a
/// connection of this class's own (`OwnServerReply`), which asks the kernel who holds the other end
/// once connected to an address of this machine and before it writes a byte, and fails the
/// request when that is not the user who runs the app. https stays with Qt: its certificate
/// already tells who the server is.
class Network : public QNetworkAccessManager {
    Q_OBJECT

public:
    /// How many of those connections are open to one address at once, as many as Qt opens to a
    /// server; the others wait their turn, in the order asked. A page of many pictures then asks
    /// for a few at a time, and does not hold every one of them in memory at once.
    static constexpr int kConnectionsAnAddress = 6;

    using QNetworkAccessManager::QNetworkAccessManager;
    ~Network() override;

    /// Raised on the main thread, once a run for each address, the first time that a request to
    /// it meets a server of another user. Its argument is the address's "host:port".
    static Event<QString>& OnAnotherUsersServer();

    /// Hands a request to Qt's own handling, as for https.
    QNetworkReply* PassOn(Operation operation, const QNetworkRequest& request, QIODevice* body);

    /// Called by a reply that has met a server of another user.
    void Met(const QString& address);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* body) override;

private:
    friend class OwnServerReply;

    /// Connects `reply` to `address` now, or once a connection to it has ended.
    void Admit(OwnServerReply& reply, const QString& address);
    /// Called once by each reply that was connected, when it has ended.
    void Release(const QString& address);

    QSet<QString> told;
    QHash<QString, int> connections;
    QHash<QString, QList<QPointer<OwnServerReply>>> waiting;
};

/// "<address> is held by another user of this machine, so nothing was sent to it": the error of a
/// request that met another user's server, `address` being its "host:port".
QString AnotherUsersServerError(const QString& address);

/// What the log says once for each address that meets a server of another user.
QString ToldOfAnotherUsersServer(const QString& address);

/// The error of a request to an address of this machine whose server did not take the
/// connection, so that who holds it could not be told.
QString UntoldServerError(const QString& address);

} // namespace zemko
