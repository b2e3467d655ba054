#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// For a popup class `Self`, with its `kName`, of which at most one is open.
template <class Self>
class CompanionPopup {
public:
    /// The one that is open, or none.
    static Self* Ins() { return qobject_cast<Self*>(Popups::Ins().FindOpen(Self::kName)); }

    static void Dismiss() {
        if (Self* open = Ins())
            open->Hide();
    }

protected:
    /// At once. None when one is open already.
    static Self* Open(const ScreenParams& params) {
        if (Ins())
            return nullptr;
        return BasePopup::ShowWithParamsAndMethod<Self>(Self::kName, PopupShowMethod::NO_QUEUE,
                                                        params);
    }
};

} // namespace vela
