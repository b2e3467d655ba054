#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// Turns an address from the settings into one to call. A setting may begin with "{local}", which
/// stands for the local services; their port is only known once they run.
class Addresses : public Service<Addresses> {
public:
    static QString Resolve(QString address) {
        return address.replace("{local}", Ins().localServices);
    }

    /// `url` has no trailing slash.
    static void SetLocalServices(const QString& url) { Ins().localServices = url; }

    /// False when the machine has no network that could lead to `address`. Sends nothing.
    static bool IsReachable(const QString& address);

private:
    QString localServices;
};

} // namespace zemko
