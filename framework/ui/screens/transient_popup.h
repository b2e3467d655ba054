#pragma once

#include "framework/ui/screens/screen_params.h"
#include "platform/engine/scene/popups.h"

namespace zemko {

/// What toasts and tooltips share: a popup that shows at once, is not modal and is not reported to
/// analytics. `container` is the item that holds its content. An override of a hook calls its base.
class TransientPopup : public UIPopup {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* container MEMBER container)

public:
    TransientPopup();

    bool Showing() const { return CurrentPhase() == Phase::Showing; }
    bool Hiding() const { return CurrentPhase() == Phase::Hiding; }

    /// Runs once it has hidden.
    std::function<void()> onHide;
    QQuickItem* container = nullptr;

protected:
    virtual void SetParams([[maybe_unused]] const ScreenParams& params) {}
    virtual void OnShow() {}
    virtual void OnShowFinish() {}
    virtual void OnHideStart() {}
    virtual void OnHide();

    /// The frontmost T that is showing or shown.
    template <class T>
    static T* Frontmost() {
        T* found = nullptr;
        for (UIPopup* popup : Popups::Ins().Open()) {
            if (T* match = qobject_cast<T*>(popup))
                found = match;
        }
        return found;
    }
};

} // namespace zemko
