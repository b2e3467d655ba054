#pragma once

#include "platform/base/event.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween.h"

namespace zemko {

/// What popups, drawers and views share: a named item that animates in and out in real time. Its
/// layout binds opacity or position to `openness`, which goes from 0 (hidden) to 1 (shown).
///
/// A panel covers what lies beneath it: a press or a turn of the wheel anywhere on its area that
/// none of its items takes, in the gaps between them too, goes no further, and the Tab key goes
/// round its own items while it is the front one. Only one that is not `modal` lets them through:
/// a notice, which leaves its page usable, or a view that floats a control over its page.
class Panel : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool modal MEMBER modal NOTIFY modalChanged)
    Q_PROPERTY(qreal openness READ Openness NOTIFY opennessChanged)
    Q_PROPERTY(qreal showDuration MEMBER showDuration)
    Q_PROPERTY(qreal hideDuration MEMBER hideDuration)

public:
    enum class Phase { Hidden, Showing, Shown, Hiding };

    ~Panel() override;

    /// Every panel that exists, in the order they were made: far fewer than the items of a scene,
    /// so what asks for the open screens at every change of focus need not walk the whole tree.
    static const std::vector<Panel*>& All();

    Phase CurrentPhase() const { return phase; }
    /// Showing or shown.
    bool IsOpen() const { return phase == Phase::Showing || phase == Phase::Shown; }
    qreal Openness() const { return openness; }

    /// Each does nothing when the panel is on its way there already, and turns round otherwise.
    void AnimateIn(bool instant = false);
    void AnimateOut(bool instant = false);

    /// What their handlers throw is logged. The panel is still enabled during `hideFinished`.
    Event<> showStarted;
    Event<> showFinished;
    Event<> hideStarted;
    Event<> hideFinished;

    QString name;
    /// It keeps presses, the wheel and the keyboard from everything behind it, and a popup the
    /// back key too.
    bool modal = true;
    qreal showDuration = 0.22;
    qreal hideDuration = 0.16;

signals:
    void opennessChanged();
    void modalChanged();

protected:
    Panel();

    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(modal); }
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(modal); }

    /// Runs as it begins to show, while it is still hidden: what it puts in front here is the
    /// only part of it that is enabled, so nothing behind that runs its hooks.
    virtual void BeforeShowing() {}
    /// Runs after `hideFinished`, unless a handler has shown the panel again.
    virtual void AfterHidden() { setVisible(false); }

    void FinishHiding();

private:
    void MoveTo(qreal target, qreal duration, std::function<void()> arrive);

    Phase phase = Phase::Hidden;
    qreal openness = 0;
    Tween motion;
};

/// A full screen that is part of a scene. It is hidden at first, unless `shownAtStart` is set.
class UIView : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shownAtStart MEMBER shownAtStart)

public:
    UIView();

    /// The first view of that name in the loaded scenes, or none.
    static UIView* Find(const QString& name);

    Q_INVOKABLE void ShowView() { AnimateIn(); }
    Q_INVOKABLE void HideView() { AnimateOut(); }

    bool shownAtStart = false;

protected:
    void componentComplete() override;
};

/// A panel that is part of a scene and slides in over it. It is closed at first.
class UIDrawer : public Panel {
    Q_OBJECT
    QML_ELEMENT

public:
    UIDrawer();

    /// The first drawer of that name in the loaded scenes, or none.
    static UIDrawer* Find(const QString& name);

    Q_INVOKABLE void OpenDrawer() { AnimateIn(); }
    Q_INVOKABLE void CloseDrawer() { AnimateOut(); }
};

} // namespace zemko
