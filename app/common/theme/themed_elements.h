#pragma once

// Elements that restyle one item, their `target`, from the colour pairs of GameConfig. Most layouts
// need none of them, since Theme.qml follows the theme by itself.

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween.h"

namespace vela {

/// Applies the theme when it is enabled, and follows changes while it is.
class UIDarkTheme : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the UIChange elements")
    /// By default its parent.
    Q_PROPERTY(QQuickItem* target MEMBER target)
    Q_PROPERTY(bool useConfig MEMBER useConfig)
    Q_PROPERTY(DarkThemeId colorId MEMBER ColorId)
    Q_PROPERTY(QColor darkCustom MEMBER DarkCustom)
    Q_PROPERTY(QColor lightCustom MEMBER LightCustom)

public:
    /// The index into GameConfig::DarkThemeColorLs.
    enum DarkThemeId : quint8 {
        BG,
        TEXT1,
        FRAME_INPUT,
        FRAME_CHAT_AI,
        BG2,
        TEXT_CHAT,
        TEXT3,
        TEXT4,
        BG3,
        BG4,
        TOGGLE_BACKGROUND,
        TOGGLE_KNOB,
        INPUT_TEXT,
        INPUT_BG,
        CHAT_TEXT,
        FRAME_ICON_CHAT,
    };
    Q_ENUM(DarkThemeId)

    /// The dark and the light colour; the element's own pair when the settings have no such entry.
    std::pair<QColor, QColor> GetColor(DarkThemeId colorId) const;
    void FindColor();

protected:
    void OnEnable() override;

    /// Applies a theme at once. By default it sets the target's colour, unless either of the pair
    /// is transparent.
    virtual void ChangeUI(bool isdark);
    virtual void OnChangeDarkTheme(bool isdark) { ChangeUI(isdark); }

    /// Fades the target out, applies the theme, and fades it in again.
    void FadeThrough(bool isdark);
    QColor CurrentColor(bool isdark) const { return isdark ? CurrentColorDark : CurrentColorLight; }

    QQuickItem* target = nullptr;
    Tween change;

private:
    bool useConfig = true;
    DarkThemeId ColorId = BG;
    QColor DarkCustom = Qt::black;
    QColor LightCustom = Qt::white;
    QColor CurrentColorDark = Qt::black;
    QColor CurrentColorLight = Qt::white;
};

/// Swaps the target's `source`.
class UIChangeImage : public UIDarkTheme {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl darkImage MEMBER DarkImage)
    Q_PROPERTY(QUrl lightImage MEMBER LightImage)

    void ChangeUI(bool isdark) override {
        target->setProperty("source", isdark ? DarkImage : LightImage);
    }
    void OnChangeDarkTheme(bool isdark) override { FadeThrough(isdark); }

    QUrl DarkImage;
    QUrl LightImage;
};

/// Blends the target's colour into the other.
class UIChangeImageColor : public UIDarkTheme {
    Q_OBJECT
    QML_ELEMENT

    void OnChangeDarkTheme(bool isdark) override;
};

/// Changes the target's colour at once.
class UIChangeImageMaterialColor : public UIDarkTheme {
    Q_OBJECT
    QML_ELEMENT
};

class UIChangeLabelColor : public UIDarkTheme {
    Q_OBJECT
    QML_ELEMENT

    void OnChangeDarkTheme(bool isdark) override { FadeThrough(isdark); }
};

} // namespace vela
