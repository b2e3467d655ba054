#pragma once

#include "platform/engine/runtime.h"
#include "platform/engine/scene/property.h"

#include <QQmlEngine>

namespace zemko {

/// Whether Theme.qml shows its dark or its light colours.
class ThemeMode : public QObject, public Service<ThemeMode> {
    Q_OBJECT
    Q_PROPERTY(bool dark READ IsDark WRITE SetDark NOTIFY darkChanged)

public:
    bool IsDark() const { return dark; }
    void SetDark(bool on) { SetProperty(this, dark, on, &ThemeMode::darkChanged); }

signals:
    void darkChanged();

private:
    bool dark = true;
};

/// Hands QML the run's own instance; left to itself, QML would make a second one.
struct ThemeModeForQml {
    Q_GADGET
    QML_FOREIGN(zemko::ThemeMode)
    QML_NAMED_ELEMENT(ThemeMode)
    QML_SINGLETON

public:
    static ThemeMode* create(QQmlEngine*, QJSEngine*) {
        QQmlEngine::setObjectOwnership(&ThemeMode::Ins(), QQmlEngine::CppOwnership);
        return &ThemeMode::Ins();
    }
};

} // namespace zemko
