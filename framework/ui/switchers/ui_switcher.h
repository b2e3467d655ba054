#pragma once

#include "framework/ui/switchers/ui_switch_target.h"
#include "platform/base/event.h"

#include <QQmlListProperty>

namespace zemko {

/// An on or off state, which it pushes to its `targets` in order. A layout can also just bind to
/// it.
class UISwitcher : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool on READ On WRITE SetOn NOTIFY switched)
    Q_PROPERTY(QQmlListProperty<zemko::UISwitchTarget> targets READ Targets)

public:
    bool On() const { return on; }
    void SetOn(bool isOn);
    Q_INVOKABLE void Toggle() { SetOn(!SelfOff || !on); }

    /// After the targets have followed a change.
    Event<bool> OnSwitched;
    /// Whether Toggle() may turn it off.
    bool SelfOff = true;

signals:
    void switched();

protected:
    void OnFirstFrame() override { UpdateTargets(); }

private:
    QQmlListProperty<UISwitchTarget> Targets() { return {this, &targets}; }
    void UpdateTargets();

    bool on = false;
    QList<UISwitchTarget*> targets;
};

/// A switcher that its button toggles. Its targets keep their own state until the first change.
class UISwitcherButton : public UISwitcher {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override {}
};

/// Lets at most one of the switchers inside it be on, from its first frame.
class UISwitcherGroup : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override;

private:
    void OnSwitchedOn(UISwitcher* switcher);

    QPointer<UISwitcher> switcherOn;
};

} // namespace zemko
