#pragma once

#include "platform/engine/runtime.h"

#include <functional>

namespace zemko {

/// Hands an address to the browser, the mail program or the store.
class Launcher : public Port<Launcher> {
public:
    /// False, and logged, when nothing on the device takes the address. Callers go through
    /// OpenAddress(), which then offers to copy it. Otherwise `shown` runs once the address has
    /// been shown: at once where another program shows it, and once the app's own notice of it has
    /// closed where the app shows it itself.
    virtual bool OpenUrl(const QString& address, std::function<void()> shown) = 0;
};

} // namespace zemko
