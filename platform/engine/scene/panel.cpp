#include "platform/engine/scene/panel.h"

#include "platform/engine/scene/covers.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/stage.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace zemko {
namespace {

/// Items are made and destroyed on the main thread only.
std::vector<Panel*>& Existing() {
    static std::vector<Panel*> panels;
    return panels;
}

/// What a panel puts over its items while it hides: every press, turn of the wheel, hover and key
/// that comes to it ends here, so that a key such as Enter does not act on a control a second time.
class HideGuard final : public QQuickItem {
public:
    explicit HideGuard(QQuickItem* panel) : QQuickItem(panel) {
        setObjectName("hideGuard");
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
        setAcceptHoverEvents(true);
        setZ(std::numeric_limits<qreal>::max());
        setVisible(false);
        FillParent(this);
    }

protected:
    // The window's shortcuts still work: the back key goes to what is in front once the panel
    // has begun to go, as it does when a popup closes.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
    void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
    void touchEvent(QTouchEvent* event) override { event->accept(); }
    void hoverEnterEvent(QHoverEvent* event) override { event->accept(); }
    void hoverMoveEvent(QHoverEvent* event) override { event->accept(); }
};

/// The frontmost screen that takes a press at `point` of the window, or none: a modal panel that
/// is shown or on its way in or out, and whose area holds the point.
Panel* ScreenAt(QPointF point) {
    const QQuickItem* root = Stage::Ins().Root();
    Panel* front = nullptr;
    for (Panel* panel : Panel::All()) {
        if (!panel->modal || !panel->isVisible() || panel->CurrentPhase() == Panel::Phase::Hidden ||
            !root || !root->isAncestorOf(panel) ||
            !panel->mapRectToScene(panel->boundingRect()).contains(point))
            continue;
        if (!front || front->isAncestorOf(panel) || Covers::DrawnAfter(panel, front))
            front = panel;
    }
    return front;
}

/// Watches the presses of a window. The press that follows a press on a screen within the
/// platform's double-click interval and distance is that screen's, whether or not it has gone:
/// when the screen is no longer open, the press, and what follows it until the button is let go
/// of, goes no further. So the second click of a double click on a button that closes its screen
/// reaches nothing beneath, however soon the screen goes; a press elsewhere, or after the
/// interval, goes where it lands. Time is the clock's, as for every delay of the app.
class SecondPress final : public QObject {
public:
    /// The watch of the window, which is made with the first screen that it shows.
    static SecondPress* Of(const QQuickWindow* window) {
        // Known by name: a class without a meta-object of its own is any QObject to findChild.
        return window ? static_cast<SecondPress*>(
                            window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
                      : nullptr;
    }

    static void Watch(QQuickWindow* window) {
        if (!Of(window))
            window->installEventFilter(new SecondPress(window));
    }

    bool Holds(QPointF point) const { return Holds(point, Clock::Ins().RealTime()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPointF point = static_cast<QMouseEvent*>(event)->scenePosition();
            const double now = Clock::Ins().RealTime();
            swallowing = Holds(point, now);
            // A press that is held is the gone screen's too, so that a third one is.
            // Only a press on a screen that is open may be on a button that closes it: one on a
            // screen that goes already, which its guard takes, makes no double click of the next.
            if (!swallowing) {
                Panel* taker = ScreenAt(point);
                onScreen = taker != nullptr && taker->IsOpen();
                screen = taker;
            }
            last = point;
            lastTime = now;
            return swallowing;
        }
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return swallowing;
        case QEvent::MouseButtonRelease:
            if (!swallowing)
                return false;
            swallowing = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    static constexpr auto kName = "zemko::SecondPress";

    explicit SecondPress(QObject* window) : QObject(window) { setObjectName(kName); }

    bool Holds(QPointF point, double now) const {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const QPointF moved = point - last;
        return onScreen && (!screen || !screen->IsOpen()) && now >= lastTime &&
               now - lastTime <= hints->mouseDoubleClickInterval() / 1000.0 &&
               std::max(std::abs(moved.x()), std::abs(moved.y())) <=
                   hints->mouseDoubleClickDistance();
    }

    QPointF last;
    double lastTime = 0;
    /// Whether the last press was on a screen, and that screen while it exists.
    bool onScreen = false;
    QPointer<Panel> screen;
    bool swallowing = false;
};

template <class T>
T* FindPanel(const QString& name) {
    const std::vector<T*> panels = FindInTree<T>(Stage::Ins().Root());
    const auto found = std::ranges::find(panels, name, &Panel::name);
    return found == panels.end() ? nullptr : *found;
}

} // namespace

Panel::Panel() {
    setAcceptedMouseButtons(Qt::AllButtons);
    Existing().push_back(this);
}

Panel::~Panel() {
    std::erase(Existing(), this);
}

const std::vector<Panel*>& Panel::All() {
    return Existing();
}

bool Panel::HoldsPressAt(QPointF point) {
    const SecondPress* watch = SecondPress::Of(Stage::Ins().Window());
    return watch && watch->Holds(point);
}

void Panel::keyPressEvent(QKeyEvent* event) {
    const bool backwards = event->key() == Qt::Key_Backtab ||
                           (event->key() == Qt::Key_Tab && event->modifiers() & Qt::ShiftModifier);
    const bool tab = backwards || event->key() == Qt::Key_Tab;
    // One that has no item to go to yet, such as a view whose page is still being made, holds
    // the key all the same: it would go on to the screen that holds this one.
    const bool held = tab && modal && IsOpen();
    if (held)
        Popups::Ins().TabFrom(this, !backwards);
    event->setAccepted(held);
}

void Panel::AnimateIn(bool instant) {
    if (IsOpen())
        return;
    phase = Phase::Showing;
    motion.Kill();
    Guard(false);
    Guarded([this] { BeforeShowing(); });
    setVisible(true);
    if (window())
        SecondPress::Watch(window());
    if (window() && modal)
        Popups::Ins().TakeFocus(this);
    Guarded(Covers::Ins().changed);
    Guarded(showStarted);
    if (phase != Phase::Showing)
        return;
    MoveTo(1, instant ? 0 : showDuration, [this] {
        phase = Phase::Shown;
        Guarded(showFinished);
    });
}

void Panel::AnimateOut(bool instant) {
    if (!IsOpen())
        return;
    phase = Phase::Hiding;
    motion.Kill();
    // Before its handlers, which may show what comes next and give that the focus.
    Guard(modal);
    Guarded(hideStarted);
    if (phase == Phase::Hiding)
        MoveTo(0, instant ? 0 : hideDuration, [this] { FinishHiding(); });
}

void Panel::FinishHiding() {
    phase = Phase::Hidden;
    Guarded(hideFinished);
    if (phase != Phase::Hidden)
        return;
    Guard(false);
    AfterHidden();
    Guarded(Covers::Ins().changed);
}

void Panel::AfterHidden() {
    setVisible(false);
    Popups::Ins().ReturnFocus(this);
}

void Panel::Guard(bool on) {
    if (!guard && !on)
        return;
    if (!guard)
        guard = new HideGuard(this);
    if (guard->isVisible() == on)
        return;
    const QQuickWindow* shown = window();
    QQuickItem* focused = shown ? shown->activeFocusItem() : nullptr;
    const bool holdsFocus = focused && (focused == this || isAncestorOf(focused));
    guard->setVisible(on);
    if (on && holdsFocus) {
        focusBeforeHiding = focused;
        guard->forceActiveFocus();
    } else if (!on && focused == guard && phase == Phase::Showing) {
        // It turned round: the focus goes back where it was.
        (focusBeforeHiding && focusBeforeHiding->isVisible() ? focusBeforeHiding.get() : this)
            ->forceActiveFocus();
    }
}

void Panel::MoveTo(qreal target, qreal duration, std::function<void()> arrive) {
    motion.Kill();
    motion = Tween::To(this, openness, target,
                       {.duration = duration,
                        .ease = QEasingCurve::OutCubic,
                        .base = TimeBase::Real,
                        .onComplete = std::move(arrive)},
                       [this](qreal value) {
                           openness = value;
                           emit opennessChanged();
                       });
}

UIView::UIView() {
    setVisible(false);
}

UIView* UIView::Find(const QString& name) {
    return FindPanel<UIView>(name);
}

void UIView::componentComplete() {
    Panel::componentComplete();
    if (shownAtStart)
        AnimateIn(true);
}

UIDrawer::UIDrawer() {
    setVisible(false);
}

UIDrawer* UIDrawer::Find(const QString& name) {
    return FindPanel<UIDrawer>(name);
}

} // namespace zemko
