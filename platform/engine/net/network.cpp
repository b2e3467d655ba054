#include "platform/engine/net/network.h"

#include "platform/base/log.h"
#include "platform/engine/net/own_server_reply.h"
#include "platform/engine/runtime.h"

#include <QCoreApplication>

namespace zemko {
namespace {

struct NetworkEvents : Service<NetworkEvents> {
    Event<QString> anotherUsersServer;
};

} // namespace

Event<QString>& Network::OnAnotherUsersServer() {
    return NetworkEvents::Ins().anotherUsersServer;
}

QNetworkReply* Network::PassOn(Operation operation, const QNetworkRequest& request,
                               QIODevice* body) {
    return QNetworkAccessManager::createRequest(operation, request, body);
}

void Network::Met(const QString& address) {
    // A manager of a thread of its own (a last word before quitting) tells nobody.
    if (thread() != QCoreApplication::instance()->thread())
        return Log::Error(AnotherUsersServerError(address));
    if (told.contains(address))
        return;
    told.insert(address);
    Log::Error(ToldOfAnotherUsersServer(address));
    Guarded([&] { OnAnotherUsersServer()(address); });
}

Network::~Network() {
    // Qt's manager deletes its replies only once the members of this one have gone: none of them
    // gives its turn back to a manager that ends.
    for (OwnServerReply* reply : findChildren<OwnServerReply*>())
        reply->turnOf = nullptr;
}

void Network::Admit(OwnServerReply& reply, const QString& address) {
    if (connections.value(address) >= kConnectionsAnAddress)
        return waiting[address].append(&reply);
    ++connections[address];
    reply.Connect(this, address);
}

void Network::Release(const QString& address) {
    QList<QPointer<OwnServerReply>>& next = waiting[address];
    while (!next.isEmpty()) {
        // One that was aborted or deleted meanwhile needs no turn.
        const QPointer<OwnServerReply> reply = next.takeFirst();
        if (reply && !reply->isFinished())
            return reply->Connect(this, address);
    }
    waiting.remove(address);
    if (--connections[address] == 0)
        connections.remove(address);
}

QNetworkReply* Network::createRequest(Operation operation, const QNetworkRequest& request,
                                      QIODevice* body) {
    if (request.url().scheme() != "http")
        return PassOn(operation, request, body);
    return new OwnServerReply(*this, operation, request, body);
}

QString AnotherUsersServerError(const QString& address) {
    return QString("%1 is held by another user of this machine, so nothing was sent to it")
        .arg(address);
}

QString ToldOfAnotherUsersServer(const QString& address) {
    return QString("Another user of this machine holds %1: nothing is sent to it, and the user is "
                   "told once")
        .arg(address);
}

QString UntoldServerError(const QString& address) {
    return QString("The server at %1 did not take the connection, so who holds it cannot be told "
                   "and nothing was sent to it")
        .arg(address);
}

} // namespace zemko
