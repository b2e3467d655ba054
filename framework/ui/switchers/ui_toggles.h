/*
 * Gives the toggles one click sequence over a setting that each subclass reads and writes through
 * Value() and SetValue(). The toggle keeps no copy of the state, so what it shows is read from the
 * store at each update.
 */
#pragma once

#include "framework/core/scene/progressor.h"
#include "framework/ui/switchers/ui_switcher.h"

namespace zemko {

/// Flips a stored switch at each click, and shows it through a switcher or a progress indicator.
class UIBaseToggle : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(zemko::Progressor* progressor MEMBER progressor)
    Q_PROPERTY(zemko::UISwitcher* switcher MEMBER switcher)

public:
    virtual bool Value() const = 0;
    virtual void SetValue(bool on) = 0;

    Q_INVOKABLE void Click() {
        Guarded([this] { OnClicked(); });
    }

protected:
    // Applies the new state after it has been stored. It is not called at the first frame, which
    // only updates the display.
    virtual void OnStateChanged(bool on) = 0;
    virtual void OnClicked();
    virtual void UpdateUI();
    void OnFirstFrame() override { UpdateUI(); }

private:
    // Both are optional, and both are updated when both are set.
    Progressor* progressor = nullptr;
    UISwitcher* switcher = nullptr;
};

class UIHapticToggle : public UIBaseToggle {
    Q_OBJECT
    QML_ELEMENT

public:
    bool Value() const override;
    void SetValue(bool on) override;

protected:
    // Storing the value is all that this toggle does on a change.
    void OnStateChanged(bool) override {}
};

// Stores the music setting and fades the music volume to match it.
class UIMusicToggle : public UIBaseToggle {
    Q_OBJECT
    QML_ELEMENT

public:
    bool Value() const override;
    void SetValue(bool on) override;

protected:
    void OnStateChanged(bool on) override;
};

// Does the same for the sound effects, with their own setting and volume.
class UISoundToggle : public UIBaseToggle {
    Q_OBJECT
    QML_ELEMENT

public:
    bool Value() const override;
    void SetValue(bool on) override;

protected:
    void OnStateChanged(bool on) override;
};

} // namespace zemko
