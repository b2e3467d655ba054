#pragma once

#include "platform/engine/scene/panel.h"

namespace zemko {

/// Base of full-screen views. Each show is reported to analytics under the view's `name`.
class BaseView : public UIView {
    Q_OBJECT
    QML_ELEMENT

public:
    BaseView();

protected:
    /// At the start of the show animation. An override calls this.
    virtual void OnShow();
    /// At the end of the hide animation.
    virtual void OnHide() {}
};

} // namespace zemko
