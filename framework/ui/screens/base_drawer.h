#pragma once

#include "framework/ui/screens/screen_params.h"
#include "platform/engine/scene/panel.h"

namespace zemko {

/// Base of the drawers that are part of a scene and are opened by name. With `autoClose`, every
/// finished opening arms one close, `closeAfter` seconds of real time later, which nothing cancels.
class BaseDrawer : public UIDrawer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoClose MEMBER autoClose)
    Q_PROPERTY(float closeAfter MEMBER closeAfter)

public:
    BaseDrawer();

    /// These log an error and return none when no drawer has that name.
    template <class T = UIDrawer>
    static T* Open(const QString& name) {
        return qobject_cast<T*>(OpenByName(name, nullptr));
    }

    template <class T = UIDrawer>
    static T* OpenWithParams(const QString& name, const ScreenParams& params) {
        return qobject_cast<T*>(OpenByName(name, &params));
    }

    Q_INVOKABLE void Close() { CloseDrawer(); }

    /// The layer of the stage that it is in.
    QQuickItem* RootCanvas() const;

    bool autoClose = true;
    float closeAfter = 2;

protected:
    virtual void SetParams([[maybe_unused]] const ScreenParams& params) {}
    virtual void OnOpen() {}
    virtual void OnOpenFinished();
    virtual void OnClose() {}
    virtual void UpdateAutoClose();
    /// Asked when an automatic close is due; false leaves the drawer open.
    virtual bool CheckWillClose() { return true; }

private:
    static UIDrawer* OpenByName(const QString& name, const ScreenParams* params);
};

} // namespace zemko
