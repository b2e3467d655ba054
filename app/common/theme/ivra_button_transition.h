#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// One part of one look of a button: what a property of `target` becomes, in each theme.
class IvraLookEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use IvraImageData, IvraImageColorData or IvraTextData")
    Q_PROPERTY(Look look MEMBER look)
    Q_PROPERTY(QQuickItem* target MEMBER target)
    /// Without it, the light value serves both themes.
    Q_PROPERTY(bool enableDarkTheme MEMBER enableDarkTheme)

public:
    enum Look { Default, Pressed, Selected, Disabled };
    Q_ENUM(Look)

    void Apply(bool darkTheme) const {
        if (target)
            target->setProperty(targetProperty, enableDarkTheme && darkTheme ? dark : light);
    }

    Look look = Default;

protected:
    IvraLookEntry(const char* targetProperty, QVariant light, QVariant dark)
        : light(std::move(light)), dark(std::move(dark)), targetProperty(targetProperty) {}

    QVariant light;
    QVariant dark;

private:
    const char* targetProperty;
    QQuickItem* target = nullptr;
    bool enableDarkTheme = false;
};

class IvraImageData : public IvraLookEntry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant spriteLight MEMBER light)
    Q_PROPERTY(QVariant spriteDark MEMBER dark)

public:
    IvraImageData() : IvraLookEntry("source", QUrl(), QUrl()) {}
};

class IvraImageColorData : public IvraLookEntry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant colorLight MEMBER light)
    Q_PROPERTY(QVariant colorDark MEMBER dark)

public:
    IvraImageColorData() : IvraLookEntry("color", QColor(Qt::black), QColor(Qt::white)) {}
};

class IvraTextData : public IvraImageColorData {
    Q_OBJECT
    QML_ELEMENT
};

/// Goes inside a button, and applies the entries declared in it as the pointer enters, presses and
/// leaves. A button that is not enabled keeps its look.
class IvraButtonTransition : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetDefault(bool darkTheme) { ApplyIfEnabled(IvraLookEntry::Default, darkTheme); }
    void SetPressed(bool darkTheme) { ApplyIfEnabled(IvraLookEntry::Pressed, darkTheme); }
    void SetSelected(bool darkTheme) { ApplyIfEnabled(IvraLookEntry::Selected, darkTheme); }
    /// `darkTheme` counts only for the disabled look.
    Q_INVOKABLE void SetEnableButton(bool enable, bool darkTheme);

private slots:
    void OnPressedChanged();
    void OnHoveredChanged();

private:
    void OnCreate() override;
    void ApplyIfEnabled(IvraLookEntry::Look look, bool darkTheme);
    void Apply(IvraLookEntry::Look look, bool darkTheme);
};

} // namespace vela
