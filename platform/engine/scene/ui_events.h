#pragma once

#include "platform/engine/runtime.h"
#include "platform/engine/scene/component.h"

namespace zemko {

/// A click on any of the base buttons. The name is the button's objectName.
struct ButtonAction {
    QQuickItem* button = nullptr;
    QString category;
    QString name;
};

/// Tells whoever cares about all buttons, such as analytics or a tutorial.
class Buttons : public Service<Buttons> {
public:
    /// Raised before the button's own handlers run.
    Event<const ButtonAction&> clicked;
};

/// QML's way to the engine's events.
class UiEvents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void raise(const QString& gameEvent);
    Q_INVOKABLE void back();
    Q_INVOKABLE void reportClick(QQuickItem* button, const QString& category);
};

/// Emits raised() for the game event named `gameEvent`, also while it is hidden.
class GameEventListener : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString gameEvent MEMBER gameEvent)

signals:
    void raised();

protected:
    void OnCreate() override;

private:
    QString gameEvent;
};

} // namespace zemko
