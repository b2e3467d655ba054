#pragma once

#include "platform/engine/scene/stage.h"
#include "tests/support/engine_test.h"

#include <QVariantAnimation>

namespace zemko::test {

class ClockAnimationDriver;

/// A test with the app's window, driven as a user would. QML animations follow the stepped clock.
///
/// Items are named by objectName; "ConfirmDialog/yesButton" is a yesButton anywhere below a
/// ConfirmDialog. Only visible items count, and of several the frontmost. An operation waits for
/// its item, and ends the test with an exception when it never comes.
class UiTest : public EngineTest {
protected:
    UiTest();
    ~UiTest() override;

    /// Opens the empty window. A fixture that starts a whole app overrides this.
    void OnRuntimeStarted() override;
    void AfterFrame() override;
    /// QML animations go on meanwhile, as they would while a user waits.
    void AfterWorkingFrame() override;

    /// Makes an item from QML text in the scene layer. QtQuick, its layouts, Vela.Engine and
    /// Vela.Controls are imported already.
    QQuickItem* Load(const QByteArray& qml);

    /// Makes such text the layout of that name, so that it can be shown as a popup or loaded as a
    /// scene.
    void DefineLayout(const QString& name, const QByteArray& qml);

    /// None when it is not on screen now.
    QQuickItem* FindNow(const QString& path) const;
    bool IsShown(const QString& path) const { return FindNow(path) != nullptr; }
    /// True when a visible item's text contains `text`.
    bool ShowsText(const QString& text) const;

    QQuickItem* Find(const QString& path);
    template <class T>
    T* Find(const QString& path) {
        return &dynamic_cast<T&>(*Find(path));
    }
    QString TextOf(const QString& path) { return Find(path)->property("text").toString(); }

    [[nodiscard]] bool Appears(const QString& path);
    [[nodiscard]] bool Disappears(const QString& path);
    [[nodiscard]] bool TextAppears(const QString& text);

    /// Waits until the item is enabled, at rest and neither in nor under a screen that hides,
    /// scrolls it into view, and clicks its centre.
    void Click(const QString& path) { Click(Find(path)); }
    void Click(QQuickItem* item);
    /// Clicks the field and types over what it holds.
    void Type(const QString& path, const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Drags from the item's centre by `offset`.
    void Drag(const QString& path, QPoint offset);
    /// Turns the mouse wheel over the item's centre, or `offset` from it; a notch up is positive.
    void Wheel(const QString& path, int notches, QPointF offset = {});

    /// The item that a press at that point of the window goes to, or none: the one that takes
    /// it, or holds the handler that does. The press is let go of again without a click.
    static QQuickItem* PressTaker(QPointF point);
    /// The item that takes a notch of the wheel turned there: the last one offered it, or none.
    static QQuickItem* WheelTaker(QPointF point);

    /// Presses Tab from the focus as it is until the focus comes round again: where it went, in
    /// order.
    QList<QQuickItem*> TabStops();
    /// The buttons and fields in sight that a press at their centre reaches.
    static QList<QQuickItem*> PressableControls();
    /// From the first key, Tab goes round every button and field that a press reaches.
    void ExpectTabReachesEveryControl(const std::string& screen);
    /// Presses Tab until the item of that name has the focus.
    void TabTo(const QString& name);

    /// Saves build/screens/<name>-dark.png and -light.png once pictures and motion have settled,
    /// and runs `inEachTheme` on what each shows.
    void Screenshot(const QString& name, const std::function<void()>& inEachTheme = {});

private:
    QPoint ReadyToTouch(QQuickItem* item);
    /// Whatever the stage shows on each of its layers over the page is a screen
    /// of the one kind, a `Panel`, so that it holds the presses, the wheel and the keyboard as
    /// every screen does, or is marked by the stage as no screen (`Stage::MarkNoScreen`).
    void ExpectOnlyScreensOverThePage();

    std::unique_ptr<ClockAnimationDriver> animations;
    QVariantAnimation keepsAnimating;
    /// Those told already.
    std::vector<const QQuickItem*> outsideTheScreens;
};

} // namespace zemko::test
