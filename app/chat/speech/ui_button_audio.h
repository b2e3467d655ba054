#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// The earlier speak button: it reads `text` aloud in one fixed voice, through the older player's
/// temporary file. It keeps no cache, and plays over whatever else is playing.
class UIButtonAudio : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    Q_INVOKABLE void OnButtonClicked() { Speak(text); }

signals:
    void textChanged();

private:
    Task<> Speak(QString spoken);

    QString text;
};

} // namespace vela
