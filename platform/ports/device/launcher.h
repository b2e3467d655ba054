#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// Hands an address to the browser, the mail program or the store.
class Launcher : public Port<Launcher> {
public:
    /// An address that cannot be opened is logged.
    virtual void OpenUrl(const QString& address) = 0;
};

} // namespace zemko
