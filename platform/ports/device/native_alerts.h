#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// The system's own message box, which has one button.
class NativeAlerts : public Port<NativeAlerts> {
public:
    virtual void Show(const QString& title, const QString& message, const QString& button,
                      std::function<void()> onClosed) = 0;
};

} // namespace zemko
