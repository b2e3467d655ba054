#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// Hands an address to the browser, the mail program or the store.
class Launcher : public Port<Launcher> {
public:
    /// False, and logged, when nothing on the device takes the address. Callers go through
    /// OpenAddress(), which then offers to copy it.
    virtual bool OpenUrl(const QString& address) = 0;
};

} // namespace zemko
