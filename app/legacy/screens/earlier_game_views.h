#pragma once

#include "app/backend/manager/game_broker.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween.h"

namespace vela {

/// The effects of an attack or a theft, shown while the broker reports them.
class FXGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* fxAttackSuccess MEMBER fxAttackSuccess)
    Q_PROPERTY(QQuickItem* fxAttackFail MEMBER fxAttackFail)
    Q_PROPERTY(QQuickItem* fxStealCongratulation MEMBER fxStealCongratulation)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAttackSuccess(GameManager&) { Show(fxAttackSuccess, true); }
    void OnAttackFail(GameManager&) { Show(fxAttackFail, true); }
    void OnExitAttack(GameManager&);
    void OnStealDone(GameManager&) { Show(fxStealCongratulation, true); }
    void OnExitSteal(GameManager&) { Show(fxStealCongratulation, false); }
    static void Show(QQuickItem* effect, bool shown);

    using Handler = void (FXGroup::*)(GameManager&);
    /// The game events that the effects follow, and their handlers.
    static constexpr std::pair<const char*, Handler> kScopes[] = {
        {"OnAttackSuccess", &FXGroup::OnAttackSuccess},
        {"OnAttackFail", &FXGroup::OnAttackFail},
        {"OnExitAttack", &FXGroup::OnExitAttack},
        {"OnStealDone", &FXGroup::OnStealDone},
        {"OnExitSteal", &FXGroup::OnExitSteal}};

    QQuickItem* fxAttackSuccess = nullptr;
    QQuickItem* fxAttackFail = nullptr;
    QQuickItem* fxStealCongratulation = nullptr;
};

/// The presenter, who comes in, talks in a bubble and leaves.
class MC : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mcGroup MEMBER mcGroup)
    Q_PROPERTY(QString mcSpeakText MEMBER mcSpeakText NOTIFY changed)
    Q_PROPERTY(qreal textOpacity MEMBER textOpacity NOTIFY changed)
    Q_PROPERTY(qreal panelOpacity MEMBER panelOpacity NOTIFY changed)
    Q_PROPERTY(qreal panelScaleX MEMBER panelScaleX NOTIFY changed)

public:
    Q_INVOKABLE void Show() { Show({}); }
    void Show(std::function<void()> done);
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void Talk(const QString& text, double duration);
    void DoAnimMouth() {}

signals:
    void changed();

private:
    QQuickItem* mcGroup = nullptr;
    QString mcSpeakText;
    qreal textOpacity = 1;
    qreal panelOpacity = 0;
    qreal panelScaleX = 0;
    Tween fade;
    Tween stretch;
    Tween textFade;
};

/// A sound effect's item, which turns itself off.
class WinSfx : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void DisableObject() { setVisible(false); }
};

/// Shows as many shovel icons as were collected.
class ShovelCollectionPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> shovelIcon MEMBER shovelIcon)

public:
    Q_INVOKABLE void RefeshShovelCollected(int collected);

private:
    QList<QQuickItem*> shovelIcon;
};

} // namespace vela
