#pragma once

#include "framework/ui/screens/screen_params.h"
#include "platform/engine/scene/popups.h"

namespace zemko {

enum class PopupShowMethod {
    /// After the popups that were queued before it.
    QUEUE,
    /// At once, beside whatever is visible.
    NO_QUEUE,
    /// Once the queue has drained, so popups that are queued meanwhile go first.
    QUEUE_EMPTY,
};

/// Base of every popup. Each request makes a new instance, which gets its create and enable hooks,
/// SetParams(), and then, when its turn has come, the four hooks below. An override of a hook calls
/// its base. A layer that cannot name a popup's class shows it by name.
class BasePopup : public UIPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    BasePopup();

    /// These return none when the popup is not a T, and throw when no popup has that name.
    template <class T = UIPopup>
    static T* Show(const QString& name, PopupShowMethod method = PopupShowMethod::QUEUE) {
        return qobject_cast<T*>(ShowPopup_Internal(name, method, nullptr));
    }

    template <class T = UIPopup>
    static T* ShowWithParams(const QString& name, const ScreenParams& params) {
        return ShowWithParamsAndMethod<T>(name, PopupShowMethod::QUEUE, params);
    }

    template <class T = UIPopup>
    static T* ShowWithParamsAndMethod(const QString& name, PopupShowMethod method,
                                      const ScreenParams& params) {
        return qobject_cast<T*>(ShowPopup_Internal(name, method, &params));
    }

    /// Runs once it has hidden.
    std::function<void()> onHide;

protected:
    virtual void SetParams([[maybe_unused]] const ScreenParams& params) {}
    virtual void OnShow() {}
    virtual void OnShowDone() {}
    virtual void OnWillHide() {}
    virtual void OnHide();

private:
    static UIPopup* ShowPopup_Internal(const QString& name, PopupShowMethod method,
                                       const ScreenParams* params);
};

/// Creates the popup of that name and lets `prepare` set it up. Throws "<kind> <name> does not
/// exist!" when there is none, and leaves no popup behind when `prepare` throws.
UIPopup* CreatePopup(const QString& kind, const QString& name,
                     const std::function<void(UIPopup&)>& prepare);

} // namespace zemko
