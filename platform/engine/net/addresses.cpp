/*
 * Judges from the host name and this machine's own network addresses whether a call to an address
 * could get anywhere.
 */
#include "platform/engine/net/addresses.h"

#include <QNetworkInterface>
#include <QUrl>

namespace zemko {

bool Addresses::IsReachable(const QString& address) {
    const QString host = QUrl(Resolve(address)).host();
    return host == "localhost" || QHostAddress(host).isLoopback() ||
           std::ranges::any_of(QNetworkInterface::allAddresses(), &QHostAddress::isGlobal);
}

} // namespace zemko
