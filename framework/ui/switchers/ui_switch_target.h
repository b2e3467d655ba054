/*
 * Holds an on or off state and derives from it the colour, image or text that a layout binds to.
 * The derived value is not stored but chosen at each read, and a single signal announces the state
 * and both alternatives.
 */
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/property.h"

#include <QColor>
#include <QUrl>

namespace zemko {

/// Something that shows the state of a UISwitcher.
class UISwitchTarget : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool on READ On WRITE SetOn NOTIFY changed)

public:
    virtual bool On() const { return on; }
    virtual void SetOn(bool isOn) { SetProperty(this, on, isOn, &UISwitchTarget::changed); }

signals:
    // Shared by the subclasses' properties, so a binding to the derived value is read again
    // whichever of its inputs changes.
    void changed();

private:
    bool on = false;
};

// Turns the state into a colour: white for on and red for off unless the layout sets others.
class UISwitchColorTarget : public UISwitchTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colorOn MEMBER colorOn NOTIFY changed)
    Q_PROPERTY(QColor colorOff MEMBER colorOff NOTIFY changed)
    Q_PROPERTY(QColor color READ Color NOTIFY changed)

public:
    QColor Color() const { return On() ? colorOn : colorOff; }

    // Only a write through the property emits `changed`; assigning the field from C++ does not.
    QColor colorOn = Qt::white;
    QColor colorOff = Qt::red;
};

class UISwitchImageTarget : public UISwitchTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl spriteOn MEMBER spriteOn NOTIFY changed)
    Q_PROPERTY(QUrl spriteOff MEMBER spriteOff NOTIFY changed)
    Q_PROPERTY(QUrl sprite READ Sprite NOTIFY changed)

public:
    QUrl Sprite() const { return On() ? spriteOn : spriteOff; }

    // Left unset, either of these gives an empty URL for its state.
    QUrl spriteOn;
    QUrl spriteOff;
};

/// Each text is plain, or the id of one to translate.
class UISwitchTextTarget : public UISwitchTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textOn MEMBER textOn NOTIFY changed)
    Q_PROPERTY(QString textOff MEMBER textOff NOTIFY changed)
    Q_PROPERTY(QString term READ Term NOTIFY changed)

public:
    // Gives the text as it was set, so translating an id is up to the reader.
    QString Term() const { return On() ? textOn : textOff; }

    QString textOn;
    QString textOff;
};

} // namespace zemko
