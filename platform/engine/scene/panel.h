#pragma once

#include "platform/base/event.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween.h"

#include <QPointer>

namespace zemko {

/// What popups, drawers and views share: a named item that animates in and out in real time. Its
/// layout binds opacity or position to `openness`, which goes from 0 (hidden) to 1 (shown).
///
/// A panel covers what lies beneath it: a press or a turn of the wheel anywhere on its area that
/// none of its items takes, in the gaps between them too, goes no further, and the Tab key goes
/// round its own items while it is the front one. One that begins to show in front takes the
/// keyboard's focus from what it covers at once, and gives it back once it has hidden. While it
/// hides it takes every press, turn of the wheel and key on its area, so that its own controls do
/// not act a second time and nothing beneath gets them until it is gone; the window's shortcuts,
/// such as the back key, go on to what is in front. The press that follows a press on it, within
/// the platform's double-click interval and distance, is its own even once it has gone, and goes
/// to nothing beneath; one elsewhere or later goes where it lands. Only one that is not
/// `modal` lets them through: a notice, which leaves its page usable, or a view that floats a
/// control over its page.
class Panel : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool modal MEMBER modal NOTIFY modalChanged)
    Q_PROPERTY(qreal openness READ Openness NOTIFY opennessChanged)
    Q_PROPERTY(qreal showDuration MEMBER showDuration)
    Q_PROPERTY(qreal hideDuration MEMBER hideDuration)
    Q_PROPERTY(bool holdsTyping MEMBER holdsTyping)

public:
    enum class Phase { Hidden, Showing, Shown, Hiding };

    ~Panel() override;

    /// Every panel that exists, in the order they were made: far fewer than the items of a scene,
    /// so what asks for the open screens at every change of focus need not walk the whole tree.
    static const std::vector<Panel*>& All();
    /// Whether a press at that point of the window now would be held as the second of a double
    /// click on a screen that has gone or is going.
    static bool HoldsPressAt(QPointF point);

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
    /// It stands for a page on its way, as a loader or the boot's splash does: what is typed while
    /// it goes, and while a popup that holds the typing is in front, is held for the field of the
    /// page that opens after it (`PageField`), and dropped when none takes the keyboard. A view in
    /// front keeps its keys for its own controls, as the splash does for the sign-in buttons.
    bool holdsTyping = false;

signals:
    void opennessChanged();
    void modalChanged();

protected:
    Panel();

    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(modal); }
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(modal); }
    /// Tab from the panel itself, which has the focus once it has taken it from what it covers, or
    /// from one of its items that Tab does not stop at, goes to an item of its own. While it has
    /// none, Tab stays with it, and goes to nothing behind it.
    void keyPressEvent(QKeyEvent* event) override;

    /// Runs as it begins to show, while it is still hidden: what it puts in front here is the
    /// only part of it that is enabled, so nothing behind that runs its hooks.
    virtual void BeforeShowing() {}
    /// Runs after `hideFinished`, unless a handler has shown the panel again. It hides the panel
    /// and gives the keyboard's focus back.
    virtual void AfterHidden();

    void FinishHiding();

private:
    friend class Popups;

    void MoveTo(qreal target, qreal duration, std::function<void()> arrive);
    /// Puts the guard of the hide over the panel's items, or takes it away.
    void Guard(bool on);

    Phase phase = Phase::Hidden;
    qreal openness = 0;
    Tween motion;
    /// What had the keyboard's focus before the panel took it.
    QPointer<QQuickItem> previousFocus;
    /// Made at the first hide; the panel's child.
    QQuickItem* guard = nullptr;
    /// What had the focus in the panel when the guard took it.
    QPointer<QQuickItem> focusBeforeHiding;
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
