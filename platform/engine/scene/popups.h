#pragma once

#include "platform/engine/runtime.h"
#include "platform/engine/scene/panel.h"

namespace zemko {

/// A panel that is made for one showing, fills the stage, and is destroyed once it has hidden.
class UIPopup : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dismissible MEMBER dismissible NOTIFY dismissibleChanged)

public:
    UIPopup();

    /// Hides it with its animation. One that is still waiting for its turn goes at once, with its
    /// hide events but without being shown.
    Q_INVOKABLE void Hide();

    /// Hides it that many seconds of real time after it has finished showing.
    void HideAfterShown(double seconds);

    /// The user asked to leave: the back key, the close button or a tap outside. Hides it when it
    /// is `dismissible`; a popup for which leaving means more overrides this.
    Q_INVOKABLE void RequestClose() {
        if (dismissible && IsOpen())
            Guarded([this] { OnCloseRequested(); });
    }

    bool dismissible = true;

signals:
    void dismissibleChanged();

protected:
    virtual void OnCloseRequested() { Hide(); }

private:
    friend class Popups;

    void AfterHidden() final;

    Timer autoHide;
    bool finished = false;
};

/// Popups by name, their queue and the back key.
class Popups : public QObject, public Service<Popups> {
    Q_OBJECT

public:
    /// A new popup from <name>PopupLayout.qml or <name>Layout.qml, with those properties set, or
    /// none when neither exists. It is created and enabled, and must be handed to Show() before
    /// the next frame.
    UIPopup* Create(const QString& name, const QVariantMap& properties = {});

    /// A queued popup shows when no popup that was queued before it is left; any other shows at
    /// once.
    void Show(UIPopup* popup, bool addToQueue);
    /// Queues it once the queue is empty, so that popups queued meanwhile go first. Those that
    /// wait so take their turns in the order they came.
    void ShowWhenQueueEmpty(UIPopup* popup);

    /// The popups that wait, and the one that is visible through the queue.
    qsizetype QueueSize() const { return queue.size(); }
    Event<> queueChanged;

    /// Every popup that waits for its turn, in the queue or for it to empty, goes at once without
    /// being shown, and the open ones hand their turn to nobody. For the end of a session, whose
    /// popups must not come up over the next one.
    void DropWaiting();

    /// Those that are showing or shown, from the back to the front.
    QList<UIPopup*> Open() const;
    /// The frontmost open popup of that name, or none.
    UIPopup* FindOpen(const QString& name) const;

    /// Hides the open popups. Those that wait in the queue then get their turn.
    void HideAll();

    /// Goes to the frontmost modal popup or, when there is none, raises `backPressed`.
    void Back();
    Event<> backPressed;

    /// Keeps the keyboard's focus in the window's front screen from now on: the Tab key goes
    /// round its items, the last to the first and back, and a popup takes back focus that has
    /// gone behind it.
    void KeepFocusIn(QQuickWindow* window);

    /// A page's one text field has come into sight: it takes the keyboard once it is in the front
    /// screen and no screen is in front of it, with the keys held for it (`PageField`).
    void OfferField(QQuickItem* field);
    /// It has gone out of sight first.
    void WithdrawField(QQuickItem* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend Panel;
    friend UIPopup;

    /// A modal screen that begins to show in front takes the focus from what it covers at once,
    /// without the keyboard's focus ring, so that the first Tab goes to its first item.
    void TakeFocus(Panel* screen);
    /// Once a screen has hidden, what had the focus before it gets it back when it is in the
    /// front screen now, and otherwise the front screen takes it.
    void ReturnFocus(Panel* screen);
    /// Moves the focus on from the screen itself, or from one of its items that the Tab key does
    /// not stop at, to the next item of its round. False when it has none.
    bool TabFrom(Panel* screen, bool forward);

    void Present(UIPopup* popup);
    void Release(UIPopup* popup);
    UIPopup* FrontModal() const;
    void KeepFocusInFront();

    void ShowWaitingForEmptyQueue();
    /// Whether what the user types now is held for the field of the page on its way: while a
    /// screen that holds the typing goes, or a popup that does is in front.
    static bool HoldsTyping();
    /// Gives the keyboard to the field that waits for it, if it can have it now.
    void GiveFieldTheKeys();
    /// Whether the field that waits for the keyboard could have it now but for its window, which
    /// has not become active yet: a press on a window that is not active makes it so a moment
    /// later, after the keys typed just after the press have come.
    bool FieldWaitsForItsWindow() const;

    QList<QPointer<UIPopup>> queue;
    /// Those that wait for the queue to empty, in order.
    QList<QPointer<UIPopup>> waitingForEmpty;
    QList<QPointer<UIPopup>> visible;
    /// The last item that had the focus in the front screen, and that screen.
    QPointer<QQuickItem> focusInFront;
    QPointer<Panel> front;
    /// The page's field that waits for the keyboard, and the keys held for it, in order.
    QPointer<QQuickItem> waitingField;
    std::vector<std::unique_ptr<QEvent>> held;
    bool watchingCovers = false;
};

} // namespace zemko
