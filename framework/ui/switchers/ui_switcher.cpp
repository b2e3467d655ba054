/*
 * Pushes a switcher's state to its targets, and lets a group turn off the previous switcher when
 * another goes on.
 */
#include "framework/ui/switchers/ui_switcher.h"

namespace zemko {

void UISwitcher::SetOn(bool isOn) {
    if (!SetProperty(this, on, isOn, &UISwitcher::switched))
        return;
    // QML writes the property, and nothing may be thrown at it.
    Guarded([&] {
        // Targets first, so that a handler of OnSwitched finds them up to date.
        UpdateTargets();
        OnSwitched(isOn);
    });
}

void UISwitcher::UpdateTargets() {
    for (UISwitchTarget* target : std::as_const(targets))
        target->SetOn(on);
}

void UISwitcherGroup::OnFirstFrame() {
    for (UISwitcher* switcher : FindInTree<UISwitcher>(this)) {
        // The first one found on stays on, and later ones are turned off.
        if (switcher->On() && !switcherOn)
            switcherOn = switcher;
        else
            switcher->SetOn(false);
        switcher->SelfOff = false;
        switcher->OnSwitched.Add(this, [this, switcher](bool on) {
            if (on)
                OnSwitchedOn(switcher);
        });
    }
}

void UISwitcherGroup::OnSwitchedOn(UISwitcher* switcher) {
    // The new one is recorded before the old one goes off. They are the same when the current
    // switcher was turned off from code and on again.
    if (UISwitcher* previous = std::exchange(switcherOn, switcher);
        previous && previous != switcher)
        previous->SetOn(false);
}

} // namespace zemko
