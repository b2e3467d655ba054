#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/stage.h"

namespace zemko {

/// The smoothed frame rate and the screen's size, in a corner. It keeps the frame loop awake.
class FPSDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY measured)
    /// In device pixels.
    Q_PROPERTY(int lineHeight MEMBER lineHeight NOTIFY measured)
    /// The height of the box, in lines.
    Q_PROPERTY(int line MEMBER line NOTIFY measured)

public:
    FPSDisplay() { Stage::MarkNoScreen(this); }

signals:
    void measured();

protected:
    void OnCreate() override { SetUpdating(true); }
    void OnFrame() override;

private:
    double deltaTime = 0;
    int line = 2;
    int lineHeight = 1;
    QString text;
};

} // namespace zemko
