#pragma once

#include "app/backend/namespace.h"
#include "framework/ui/screens/base_popup.h"
#include "framework/ui/switchers/ui_toggles.h"

namespace vela {

/// The app's settings. It is opened by its name, "Setting", or by Show().
class SettingPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Does nothing while the last one shown still exists, even if it is hiding.
    static void Show();
    static void Dismiss();
    /// The last one shown, while it exists.
    static SettingPopup* Ins();

    Q_INVOKABLE void CloseButtonOnClick() { Dismiss(); }

private:
    void OnShow() override;
    void OnHide() override;
};

/// The music or the sound-effects switch of the app's own settings.
class SoundToggle : public zemko::UIBaseToggle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isMusic MEMBER isMusic NOTIFY changed)
    Q_PROPERTY(bool on READ Value NOTIFY changed)
    Q_PROPERTY(QString spUnmute MEMBER SpUnmute)
    Q_PROPERTY(QString spToMute MEMBER SpToMute)
    /// The picture for the present state.
    Q_PROPERTY(QString frame READ Frame NOTIFY changed)
    /// Where the knob is, from the middle of the switch.
    Q_PROPERTY(qreal knobX MEMBER knobX NOTIFY changed)
    Q_PROPERTY(qreal knobOffset READ KnobOffset CONSTANT)

public:
    static constexpr qreal kKnobOffset = 55;

    bool Value() const override;
    void SetValue(bool on) override;
    QString Frame() const { return Value() ? SpToMute : SpUnmute; }
    static qreal KnobOffset() { return kKnobOffset; }

    bool isMusic = false;

signals:
    void changed();

protected:
    void OnCreate() override;
    /// So that the knob does not slide in from the middle.
    void OnEnable() override { UpdateUI(); }
    void OnStateChanged(bool on) override;
    /// Leaves the base's progress and switcher views alone.
    void UpdateUI() override;

private:
    QString SpUnmute;
    QString SpToMute;
    qreal knobX = 0;
};

/// Hides its item; bound to the end of an animation.
class HideAnimationAfterPlay : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Hide() { setVisible(false); }
};

/// Popups of an earlier game, which only the gallery opens.
class BuildingShopPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Show() { BasePopup::Show("BuildingPopup", PopupShowMethod::QUEUE); }
    static void Dismiss();
    static BuildingShopPopup* Instance();

private:
    void OnCreate() override;
};

class FriendListPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Show() { BasePopup::Show("FriendListPopup", PopupShowMethod::QUEUE); }
};

class RevengeListPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Show() { BasePopup::Show("RevengeListPopup", PopupShowMethod::QUEUE); }
};

} // namespace vela
