/*
 * Dresses a button by writing the entries of one look to their targets. Changes of the parent's
 * pressed and hovered properties, and of the theme, choose the look; it is applied only while this
 * item is enabled, except for the disabled look, which skips that test.
 */
#include "app/common/theme/ivra_button_transition.h"

#include "platform/controls/theme_mode.h"

namespace vela {
namespace {

bool IsDarkNow() {
    return ThemeMode::Ins().IsDark();
}

} // namespace

void IvraButtonTransition::SetEnableButton(bool enable, bool darkTheme) {
    // SetDefault() does nothing while the item is disabled, so the button must be enabled before
    // this is called with true.
    if (enable)
        SetDefault(IsDarkNow());
    else
        Apply(IvraLookEntry::Disabled, darkTheme);
}

void IvraButtonTransition::OnPressedChanged() {
    ApplyIfEnabled(parentItem()->property("pressed").toBool() ? IvraLookEntry::Pressed
                                                              : IvraLookEntry::Default,
                   IsDarkNow());
}

void IvraButtonTransition::OnHoveredChanged() {
    ApplyIfEnabled(parentItem()->property("hovered").toBool() ? IvraLookEntry::Selected
                                                              : IvraLookEntry::Default,
                   IsDarkNow());
}

void IvraButtonTransition::OnCreate() {
    // By name, since the class of QML's buttons is private.
    connect(parentItem(), SIGNAL(pressedChanged()), this, SLOT(OnPressedChanged()));
    // Both names are looked up at run time, so a renamed slot would still compile but no longer
    // connect.
    connect(parentItem(), SIGNAL(hoveredChanged()), this, SLOT(OnHoveredChanged()));
    // Queued, so that the entries' own bindings have followed the theme first.
    connect(&ThemeMode::Ins(), &ThemeMode::darkChanged, this,
            &IvraButtonTransition::OnHoveredChanged, Qt::QueuedConnection);
    SetDefault(IsDarkNow());
}

void IvraButtonTransition::ApplyIfEnabled(IvraLookEntry::Look look, bool darkTheme) {
    if (isEnabled())
        Apply(look, darkTheme);
}

void IvraButtonTransition::Apply(IvraLookEntry::Look look, bool darkTheme) {
    // The search covers nested children too, and several entries may share a look.
    for (const IvraLookEntry* entry : findChildren<IvraLookEntry*>()) {
        if (entry->look == look)
            entry->Apply(darkTheme);
    }
}

} // namespace vela
