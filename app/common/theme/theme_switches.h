#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/switchers/ui_switch_target.h"
#include "platform/engine/tween.h"

namespace vela {

/// The switch between the themes; on means dark. It takes no click while its knob moves.
class UITransferThemeToggle : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn MEMBER isOn NOTIFY changed)
    /// The knob's place, from 0 (off) to 1 (on).
    Q_PROPERTY(qreal knob MEMBER knob NOTIFY changed)
    Q_PROPERTY(Style style MEMBER style NOTIFY changed)
    Q_PROPERTY(float duration MEMBER duration)

public:
    /// What the knob's icon does: swap, fade, show only while off, or nothing.
    enum Style { ChageIcon, FadingIcon, ShowIconOff, ChangeColor };
    Q_ENUM(Style)

    /// Shows a state without animation, and without changing the theme.
    void SetToggleData(bool on);
    void SetToggle(bool on);
    Q_INVOKABLE void ToggleClick() {
        Guarded([this] { PlayToggleAnim(); });
    }
    void PlayToggleAnim();

signals:
    void changed();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool isOn = true;
    qreal knob = 1;
    Style style = ChageIcon;
    float duration = 0.25f;
    Tween slide;
    QMetaObject::Connection following;
};

/// A switch target whose text takes one of four colours, by its state and the theme.
class UISwichColorTextTarget : public zemko::UISwitchTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colorTextOnDark MEMBER ColorTextOnDark NOTIFY changed)
    Q_PROPERTY(QColor colorTextOffDark MEMBER ColorTextOffDark NOTIFY changed)
    Q_PROPERTY(QColor colorTextOnLight MEMBER ColorTextOnLight NOTIFY changed)
    Q_PROPERTY(QColor colorTextOffLight MEMBER ColorTextOffLight NOTIFY changed)
    Q_PROPERTY(QColor textColor READ TextColor NOTIFY changed)

public:
    UISwichColorTextTarget();

    QColor TextColor() const {
        return Pick(ColorTextOnDark, ColorTextOffDark, ColorTextOnLight, ColorTextOffLight);
    }

protected:
    QColor Pick(QColor onDark, QColor offDark, QColor onLight, QColor offLight) const;

private:
    QColor ColorTextOnDark;
    QColor ColorTextOffDark;
    QColor ColorTextOnLight;
    QColor ColorTextOffLight;
};

/// The same with an icon, which also changes its size, and a selection frame.
class UISwichAllUITarget : public UISwichColorTextTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colorIconOnDark MEMBER ColorIconOnDark NOTIFY changed)
    Q_PROPERTY(QColor colorIconOffDark MEMBER ColorIconOffDark NOTIFY changed)
    Q_PROPERTY(QColor colorIconOnLight MEMBER ColorIconOnLight NOTIFY changed)
    Q_PROPERTY(QColor colorIconOffLight MEMBER ColorIconOffLight NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ IconColor NOTIFY changed)
    Q_PROPERTY(qreal sizeOn MEMBER SizeOn NOTIFY changed)
    Q_PROPERTY(qreal sizeOff MEMBER SizeOff NOTIFY changed)
    Q_PROPERTY(qreal timeChangeTab MEMBER TimeChangeTab NOTIFY changed)

public:
    QColor IconColor() const {
        return Pick(ColorIconOnDark, ColorIconOffDark, ColorIconOnLight, ColorIconOffLight);
    }

private:
    QColor ColorIconOnDark;
    QColor ColorIconOffDark;
    QColor ColorIconOnLight;
    QColor ColorIconOffLight;
    qreal SizeOn = 1;
    qreal SizeOff = 1;
    qreal TimeChangeTab = 0.5;
};

} // namespace vela
