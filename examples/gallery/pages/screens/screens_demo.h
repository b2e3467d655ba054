#pragma once

#include "framework/ui/screens/base_popup.h"

namespace vela {

/// Takes its place in the queue as its one parameter.
class DemoQueuedPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number MEMBER number NOTIFY numberChanged)

signals:
    void numberChanged();

protected:
    void SetParams(const zemko::ScreenParams& params) override;

private:
    int number = 0;
};

/// Shows each kind of screen by its name.
class ScreensDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ShowQueuedPopups();
    Q_INVOKABLE void ShowSheet();
    Q_INVOKABLE void OpenDrawer();
    Q_INVOKABLE void ShowToast();
    Q_INVOKABLE void ShowTooltip(QQuickItem* target);
};

} // namespace vela
