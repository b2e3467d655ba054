#include "platform/engine/scene/popups.h"

#include "platform/base/error.h"
#include "platform/engine/scene/covers.h"
#include "platform/engine/scene/stage.h"

#include <QGuiApplication>

namespace zemko {
namespace {

/// The frontmost open screen that keeps the keyboard from what lies behind it, or none.
Panel* FrontScreen() {
    const std::vector<Panel*> open = Covers::OpenScreens();
    const auto found = std::ranges::find(open.rbegin(), open.rend(), true, &Panel::modal);
    return found == open.rend() ? nullptr : *found;
}

/// Whether `item` is in front with `screen`: one of its own, or one that is drawn over it and that
/// no screen holds, as the boot's welcome is over the splash. What is in front takes the keys.
bool InFront(const Panel* screen, const QQuickItem* item) {
    if (!item)
        return false;
    if (item == screen || screen->isAncestorOf(item))
        return true;
    for (const QQuickItem* holder = item; holder; holder = holder->parentItem()) {
        if (qobject_cast<const Panel*>(holder))
            return false;
    }
    return Covers::DrawnAfter(item, screen);
}

/// The next item of the Tab key's round from `from` that is in front with `screen`, going round
/// the window's whole chain once at most, or none.
QQuickItem* NextInFront(const Panel* screen, QQuickItem* from, bool forward) {
    QQuickItem* next = from->nextItemInFocusChain(forward);
    for (QQuickItem* item = next; item;) {
        if (InFront(screen, item) && item != screen)
            return item;
        item = item->nextItemInFocusChain(forward);
        if (item == next || item == from)
            return item == from && InFront(screen, from) && from != screen ? from : nullptr;
    }
    return nullptr;
}

/// The first and the last item of the Tab key's round that are in front with `screen`, or none.
QQuickItem* FirstInChain(Panel* screen) {
    return NextInFront(screen, screen, true);
}

QQuickItem* LastInChain(Panel* screen) {
    QQuickItem* const first = FirstInChain(screen);
    return first ? NextInFront(screen, first, false) : nullptr;
}

/// What goes into a text field: a character, Return, Enter or Backspace, but no shortcut.
bool IsTyping(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Backspace)
        return true;
    return !key.text().isEmpty() && key.text().front().isPrint();
}

/// The text field in front that has the keyboard, if one has it.
QQuickItem* TypingFocus(const Panel* front) {
    const auto* window = qobject_cast<const QQuickWindow*>(QGuiApplication::focusWindow());
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    if (!focused || !(focused->flags() & QQuickItem::ItemAcceptsInputMethod) ||
        (front && !InFront(front, focused)) || Covers::IsBehindPage(focused))
        return nullptr;
    return focused;
}

/// Whether the page's `field` may have the keyboard with `front` in front, once its window is
/// active.
bool MayHaveTheKeyboard(const QQuickItem* field, const Panel* front) {
    return field && field->isVisible() && field->isEnabled() && field->window() &&
           (!front || InFront(front, field)) && !Covers::IsBehindPage(field);
}

/// A user types far fewer keys than this while a page opens.
constexpr size_t kMostHeldKeys = 4096;

} // namespace

UIPopup::UIPopup() {
    setFlag(ItemIsFocusScope);
}

void UIPopup::Hide() {
    if (IsOpen()) {
        AnimateOut();
    } else if (CurrentPhase() == Phase::Hidden && !std::exchange(finished, true)) {
        Guarded(hideStarted);
        FinishHiding();
    }
}

void UIPopup::HideAfterShown(double seconds) {
    const auto arm = [this, seconds] {
        autoHide.Cancel();
        autoHide = Clock::Ins().After(this, seconds, TimeBase::Real, [this] { Hide(); });
    };
    if (CurrentPhase() == Phase::Shown)
        arm();
    else
        showFinished.Add(this, arm);
}

void UIPopup::AfterHidden() {
    setVisible(false);
    Destroy(this);
    Popups::Ins().Release(this);
}

UIPopup* Popups::Create(const QString& name, const QVariantMap& properties) {
    Stage& stage = Stage::Ins();
    const QString layout = stage.HasLayout(name + "Popup") ? name + "Popup" : name;
    if (!stage.HasLayout(layout))
        return nullptr;
    QVariantMap named = properties;
    named.insert("name", name);
    QQuickItem* item = stage.Instantiate(layout, Stage::Layer::Popups, named);
    auto* popup = qobject_cast<UIPopup*>(item);
    if (!popup) {
        Component::DestroyNow(item);
        throw Error("The layout " + layout + " is not a popup");
    }
    popup->setObjectName(name);
    return popup;
}

void Popups::Show(UIPopup* popup, bool addToQueue) {
    if (popup->finished)
        return;
    if (addToQueue)
        queue.append(popup);
    if (!addToQueue || queue.size() == 1)
        Present(popup);
    else
        popup->setVisible(false);
    if (addToQueue)
        queueChanged();
}

void Popups::ShowWhenQueueEmpty(UIPopup* popup) {
    if (popup->finished || waitingForEmpty.contains(popup))
        return;
    if (queue.isEmpty()) {
        Show(popup, true);
        return;
    }
    popup->setVisible(false);
    waitingForEmpty.append(popup);
}

void Popups::ShowWaitingForEmptyQueue() {
    waitingForEmpty.removeAll(nullptr);
    if (queue.isEmpty() && !waitingForEmpty.isEmpty())
        Show(waitingForEmpty.takeFirst(), true);
}

void Popups::DropWaiting() {
    QList<QPointer<UIPopup>> dropped = std::exchange(waitingForEmpty, {});
    for (const QPointer<UIPopup>& popup : std::exchange(queue, {})) {
        // The one whose turn it is stays open, or goes on hiding, as it is.
        if (popup && !popup->finished)
            dropped.append(popup);
    }
    for (const QPointer<UIPopup>& popup : dropped) {
        if (popup)
            popup->Hide();
    }
    Guarded(queueChanged);
}

QList<UIPopup*> Popups::Open() const {
    QList<UIPopup*> open;
    std::ranges::copy_if(visible, std::back_inserter(open),
                         [](const UIPopup* popup) { return popup && popup->IsOpen(); });
    return open;
}

UIPopup* Popups::FindOpen(const QString& name) const {
    const QList<UIPopup*> open = Open();
    const auto found = std::ranges::find(open.rbegin(), open.rend(), name, &Panel::name);
    return found == open.rend() ? nullptr : *found;
}

void Popups::HideAll() {
    for (UIPopup* popup : Open())
        popup->Hide();
}

void Popups::Back() {
    if (UIPopup* popup = FrontModal())
        popup->RequestClose();
    else
        backPressed();
}

void Popups::Present(UIPopup* popup) {
    if (QQuickItem* front = popup->parentItem()->childItems().constLast(); front != popup)
        popup->stackAfter(front);
    visible.append(popup);
    // From here on Hide() animates; this keeps a handler of its hide events from ending it twice.
    popup->finished = true;
    popup->AnimateIn();
}

void Popups::Release(UIPopup* popup) {
    visible.removeAll(popup);
    ReturnFocus(popup);

    if (waitingForEmpty.removeAll(popup) > 0)
        return;
    const qsizetype position = queue.indexOf(popup);
    if (position < 0)
        return;
    queue.removeAt(position);
    queue.removeAll(nullptr);
    if (position == 0 && !queue.isEmpty())
        Present(queue.first());
    Guarded(queueChanged);
    Guarded([this] { ShowWaitingForEmptyQueue(); });
}

UIPopup* Popups::FrontModal() const {
    const QList<UIPopup*> open = Open();
    const auto found = std::ranges::find(open.rbegin(), open.rend(), true, &UIPopup::modal);
    return found == open.rend() ? nullptr : *found;
}

void Popups::TakeFocus(Panel* screen) {
    QQuickWindow* window = screen->window();
    KeepFocusIn(window);
    QQuickItem* focused = window->activeFocusItem();
    if (FrontScreen() != screen || focused == screen || screen->isAncestorOf(focused))
        return;
    screen->previousFocus = focused;
    screen->forceActiveFocus();
}

bool Popups::TabFrom(Panel* screen, bool forward) {
    QQuickItem* focused = screen->window() ? screen->window()->activeFocusItem() : nullptr;
    if (!InFront(screen, focused))
        return false;
    QQuickItem* next = NextInFront(screen, focused, forward);
    if (!next)
        return false;
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Popups::ReturnFocus(Panel* screen) {
    Panel* now = FrontScreen();
    const auto holds = [now](const QQuickItem* item) {
        return item && (!now || InFront(now, item) ||
                        Stage::Ins().LayerItem(Stage::Layer::Overlay)->isAncestorOf(item));
    };
    if (QQuickItem* previous = screen->previousFocus;
        previous && previous->isVisible() && holds(previous))
        previous->forceActiveFocus();
    else if (now && now->window() && !holds(now->window()->activeFocusItem()))
        now->forceActiveFocus();
    KeepFocusInFront();
}

void Popups::KeepFocusIn(QQuickWindow* window) {
    window->installEventFilter(this);
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &Popups::KeepFocusInFront,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

// Qt 6.4 has no public way to fence the Tab key in, so focus that has left is brought back, to
// the screen's first item when Tab took it out past the last and to the last when Shift+Tab took
// it out before the first.
void Popups::KeepFocusInFront() {
    Panel* screen = FrontScreen();
    if (!screen || !screen->window())
        return;
    QQuickItem* focused = screen->window()->activeFocusItem();
    if (InFront(screen, focused)) {
        focusInFront = focused;
        front = screen;
        return;
    }
    if (Stage::Ins().LayerItem(Stage::Layer::Overlay)->isAncestorOf(focused))
        return;
    // A screen that hides holds the keys until it has gone, and then hands the focus on.
    if (std::ranges::any_of(Panel::All(), [focused](const Panel* going) {
            return going->CurrentPhase() == Panel::Phase::Hiding && going->isAncestorOf(focused);
        }))
        return;
    auto* popup = qobject_cast<UIPopup*>(screen);
    // Focus that fell back to the window goes back without the keyboard's focus ring, which only
    // a Tab out of the popup calls for.
    if (!focused || focused == screen->window()->contentItem()) {
        if (popup)
            popup->forceActiveFocus();
        return;
    }
    const bool fromInside = front == screen && focusInFront && InFront(screen, focusInFront);
    const bool backwards = fromInside && focusInFront->nextItemInFocusChain(false) == focused &&
                           focusInFront->nextItemInFocusChain(true) != focused;
    const bool tabbedOut =
        backwards || (fromInside && focusInFront->nextItemInFocusChain(true) == focused);
    // A view lets whatever is given the focus behind it have it; only the Tab key is held.
    if (!popup && !tabbedOut)
        return;
    QQuickItem* target = backwards ? LastInChain(screen) : FirstInChain(screen);
    (target ? target : screen)->forceActiveFocus(Qt::TabFocusReason);
}

bool Popups::HoldsTyping() {
    const Panel* now = FrontScreen();
    return std::ranges::any_of(Panel::All(), [now](const Panel* screen) {
        if (!screen->holdsTyping)
            return false;
        const bool popupInFront = qobject_cast<const UIPopup*>(screen) && screen == now;
        return screen->CurrentPhase() == Panel::Phase::Hiding || (popupInFront && screen->IsOpen());
    });
}

bool Popups::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        IsTyping(*static_cast<QKeyEvent*>(event))) {
        // Once keys are held for a field that waits for its window, those typed after them wait
        // with them, so that they keep their order.
        if (HoldsTyping() || (!held.empty() && FieldWaitsForItsWindow())) {
            if (held.size() < kMostHeldKeys)
                held.emplace_back(event->clone());
            if (!std::exchange(watchingCovers, true))
                Covers::Ins().changed.Add(this, &Popups::GiveFieldTheKeys);
            return true;
        }
        // What was held goes first, so that the keys keep the order they were typed in.
        if (!held.empty())
            GiveFieldTheKeys();
    }
    return QObject::eventFilter(watched, event);
}

void Popups::OfferField(QQuickItem* field) {
    waitingField = field;
    if (QQuickWindow* window = field->window()) {
        KeepFocusIn(window);
        connect(window, &QWindow::activeChanged, this, &Popups::GiveFieldTheKeys,
                Qt::UniqueConnection);
    }
    if (!std::exchange(watchingCovers, true))
        Covers::Ins().changed.Add(this, &Popups::GiveFieldTheKeys);
    GiveFieldTheKeys();
}

void Popups::WithdrawField(QQuickItem* field) {
    if (waitingField == field)
        waitingField = nullptr;
}

bool Popups::FieldWaitsForItsWindow() const {
    const QQuickItem* field = waitingField;
    return MayHaveTheKeyboard(field, FrontScreen()) && !field->window()->isActive();
}

void Popups::GiveFieldTheKeys() {
    QQuickItem* field = waitingField;
    Panel* now = FrontScreen();
    // Only an active window has the keyboard; one that becomes active gives it then.
    if (MayHaveTheKeyboard(field, now) && field->window()->isActive()) {
        waitingField = nullptr;
        field->forceActiveFocus();
    }
    // Held until the screen that holds them has gone, and while the field that is to have them
    // waits for its window; then they go into the field that has the keyboard, which may have
    // taken it before that screen had gone, or nowhere.
    if (held.empty() || HoldsTyping() || FieldWaitsForItsWindow())
        return;
    const std::vector<std::unique_ptr<QEvent>> keys = std::exchange(held, {});
    if (QQuickItem* typing = TypingFocus(now)) {
        for (const std::unique_ptr<QEvent>& key : keys)
            QCoreApplication::sendEvent(typing->window(), key.get());
    }
}

} // namespace zemko
