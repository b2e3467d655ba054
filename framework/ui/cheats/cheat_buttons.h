#pragma once

// Developer controls for authors to place on a screen.

#include "platform/engine/scene/component.h"

namespace zemko {

/// Hides itself when it is created, whatever the launch profile. Its screen must show it on
/// purpose.
class CheatButton : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override { setVisible(false); }
};

/// Ends the running tutorial as played.
class CheatSkipButton : public CheatButton {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Click();
};

/// Takes a tutorial off the played list, so that its trigger starts it again.
class CheatTutorial : public CheatButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList options MEMBER options NOTIFY optionsChanged)

public:
    /// An index outside `options` does nothing.
    Q_INVOKABLE void Replay(int index);

signals:
    void optionsChanged();

protected:
    void OnEnable() override;

private:
    QStringList options;
};

class CheatCurrencyBtn : public CheatButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currencyName MEMBER currencyName NOTIFY changed)
    Q_PROPERTY(int value MEMBER value NOTIFY changed)

public:
    Q_INVOKABLE void Click();

signals:
    void changed();

private:
    QString currencyName;
    int value = 100000;
};

/// These three only hold settings; a click on them does nothing.
class CheatActionButton : public CheatButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int actionId MEMBER actionId)
    Q_PROPERTY(int time MEMBER time)

public:
    int actionId = -1;
    int time = 1;
};

class CheatBattleButton : public CheatButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value MEMBER value)

public:
    int value = 20;
};

class CheatUserStatButton : public CheatButton {
    Q_OBJECT
    QML_ELEMENT
    // "id" is taken in QML.
    Q_PROPERTY(int statId MEMBER id)
    Q_PROPERTY(int value MEMBER value)

public:
    int id = -1;
    int value = 0;
};

} // namespace zemko
