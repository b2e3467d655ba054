/*
 * Drives a QML window from a test as a user would: it finds visible items by name, waits until
 * they can be touched, and sends mouse, wheel and key events to the stage's window. Clicks, drags
 * and wheel turns on an item go through ReadyToTouch(), which runs frames until the item is free
 * and at rest. Animation time is not real time: AfterFrame() hands the engine clock's progress to
 * a custom driver, and AfterWorkingFrame() adds a fixed step. PressTaker() and WheelTaker()
 * deliver real events and then read who received them. A missing item throws, whereas failed
 * checks are recorded and let the test go on.
 */
#include "tests/support/ui_test.h"

#include "platform/base/files.h"
#include "platform/controls/theme_mode.h"
#include "platform/engine/scene/covers.h"
#include "platform/engine/scene/panel.h"

#include <QAnimationDriver>
#include <QDir>
#include <QTest>

namespace zemko::test {

// Keeps time in seconds that moves only through AdvanceBy(), and reports it to Qt as milliseconds
// since the driver last started: with `now` at 2.5 and `startedAt` at 2.0, elapsed() gives 500.
// Only the reading is rounded, so steps of 1/60 s add up: three give 50, not 51.
class ClockAnimationDriver : public QAnimationDriver {
public:
    qint64 elapsed() const override { return std::llround((now - startedAt) * 1000); }

    // A clock that went from 5.0 back to 0.1 gives -4.9, which counts as 0. `lastClock` is then
    // 0.1, so the next frame is measured normally.
    void advance() override {
        const double clock = Clock::Ins().RealTime();
        // The clock starts over with each runtime.
        AdvanceBy(std::max(clock - std::exchange(lastClock, clock), 0.0));
    }

    // Time also adds up while the driver stands still; start() then takes the sum as its new zero.
    void AdvanceBy(double seconds) {
        now += seconds;
        if (isRunning())
            advanceAnimation();
    }

protected:
    // The zero is set before the base class starts the driver, so elapsed() counts from 0 and the
    // animations do not get the idle time as one jump.
    void start() override {
        startedAt = now;
        QAnimationDriver::start();
    }

private:
    double now = 0;
    double startedAt = 0;
    double lastClock = 0;
};

namespace {

// Holds no line break, so line numbers in QML errors stay those of the text that follows it.
constexpr auto kImports =
    "import QtQuick; import QtQuick.Layouts; import Vela.Engine; import Vela.Controls;";

QQuickWindow* Window() {
    return Stage::Ins().Window();
}

/// The visible items at or below `item`, from the front to the back.
void CollectVisible(QQuickItem* item, std::vector<QQuickItem*>& found) {
    if (!item->isVisible())
        return;
    const QList<QQuickItem*> children = item->childItems();
    // Later siblings are drawn over earlier ones of the same z, and children over their parent,
    // hence the reversed order with the item itself last.
    std::for_each(children.rbegin(), children.rend(),
                  [&](QQuickItem* child) { CollectVisible(child, found); });
    found.push_back(item);
}

// Takes the path one name at a time and backs out of a dead end: for "ConfirmDialog/yesButton", a
// front ConfirmDialog without a yesButton is passed over for the next one. `names` must not be
// empty.
QQuickItem* FindBelow(QQuickItem* root, const QStringList& names) {
    std::vector<QQuickItem*> items;
    CollectVisible(root, items);
    for (QQuickItem* item : items) {
        if (item->objectName() != names.first())
            continue;
        if (QQuickItem* match = names.size() == 1 ? item : FindBelow(item, names.sliced(1)))
            return match;
    }
    return nullptr;
}

// Goes from the innermost view outwards and maps the item anew for each, so an outer view sees
// where the inner one has just put it. A centre already inside the view moves nothing. Otherwise
// it is brought to the middle: with a height of 400, contentY 100 and the centre at 700, contentY
// becomes 600 and the centre lies at 200.
void ScrollIntoView(QQuickItem* item) {
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QPointF centre = item->mapToItem(view, item->boundingRect().center());
        const auto scroll = [view](const char* position, qreal at, qreal extent) {
            if (at < 0 || at > extent)
                view->setProperty(position, view->property(position).toReal() + at - extent / 2);
        };
        scroll("contentX", centre.x(), view->width());
        scroll("contentY", centre.y(), view->height());
    }
}

/// Whether the item is in a screen that hides, or under one: that takes every press until it has
/// gone.
bool HeldByAScreenThatGoes(const QQuickItem* item) {
    const QRectF place = item->mapRectToScene(item->boundingRect());
    return std::ranges::any_of(Panel::All(), [&](const Panel* screen) {
        // A hiding screen drawn behind the item, or one that does not overlap it, does not count.
        return screen->CurrentPhase() == Panel::Phase::Hiding && screen->modal &&
               screen->isVisible() &&
               (screen->isAncestorOf(item) ||
                (Covers::DrawnAfter(screen, item) &&
                 screen->mapRectToScene(screen->boundingRect()).intersects(place)));
    });
}

} // namespace

UiTest::UiTest() : animations(std::make_unique<ClockAnimationDriver>()) {
    animations->install();
    // While every animation that runs only pauses, Qt times them on a timer of its own, in real
    // time. One that never ends keeps them all on the driver.
    keepsAnimating.setStartValue(0.0);
    keepsAnimating.setEndValue(1.0);
    // A loop count of -1 repeats without end. The value it animates is not read here; only its
    // running matters.
    keepsAnimating.setLoopCount(-1);
    keepsAnimating.start();
}

// Defined here because the header only declares ClockAnimationDriver, and the unique_ptr needs the
// whole type to delete it. `keepsAnimating` is declared after the driver, so it is destroyed
// first.
UiTest::~UiTest() = default;

void UiTest::OnRuntimeStarted() {
    Stage::Ins().OpenWindow("AppWindow");
}

void UiTest::AfterFrame() {
    animations->advance();
    ExpectOnlyScreensOverThePage();
}

// Looks only at the direct children of the layers. As it runs after each frame, an item already
// reported is remembered, or one stray item would fail the test again on every frame.
void UiTest::ExpectOnlyScreensOverThePage() {
    const Stage& stage = Stage::Ins();
    for (const QQuickItem* layer : stage.LayersOverThePage()) {
        for (const QQuickItem* item : layer->childItems()) {
            if (!item->isVisible() || qobject_cast<const Panel*>(item) ||
                Stage::IsMarkedNoScreen(item))
                continue;
            if (std::ranges::find(outsideTheScreens, item) == outsideTheScreens.end()) {
                outsideTheScreens.push_back(item);
                ADD_FAILURE() << (item->objectName().isEmpty() ? item->metaObject()->className()
                                                               : item->objectName().toStdString())
                              << " is shown over the page and is no screen";
            }
        }
    }
}

// Leaves `lastClock` alone, so the next advance() still adds the clock's whole progress on top of
// these steps.
void UiTest::AfterWorkingFrame() {
    animations->AdvanceBy(1.0 / 60);
}

// The component is a child of the QML engine and lives as long as that does, not just for this
// call.
QQuickItem* UiTest::Load(const QByteArray& qml) {
    Stage& stage = Stage::Ins();
    auto* source = new QQmlComponent(&stage.Qml(), &stage.Qml());
    source->setData(kImports + qml, QUrl("qrc:/test.qml"));
    return stage.Instantiate(*source, stage.LayerItem(Stage::Layer::Scene));
}

// A layout named "Shop" is written to layouts/ShopLayout.qml in the test's data directory and
// registered as "Shop".
void UiTest::DefineLayout(const QString& name, const QByteArray& qml) {
    const QString path = dataDir.filePath("layouts/" + name + "Layout.qml");
    Files::Write(path, kImports + qml);
    Stage::Ins().AddLayout(name, QUrl::fromLocalFile(path));
}

QQuickItem* UiTest::FindNow(const QString& path) const {
    return FindBelow(Stage::Ins().Root(), path.split('/'));
}

// The item must draw something itself, so a container that merely carries a `text` property is not
// counted. The match is case-sensitive and may be partial: "Save" is found in "Save all", not in
// "save".
bool UiTest::ShowsText(const QString& text) const {
    std::vector<QQuickItem*> items;
    CollectVisible(Stage::Ins().Root(), items);
    return std::ranges::any_of(items, [&](const QQuickItem* item) {
        return item->flags().testFlag(QQuickItem::ItemHasContents) &&
               item->property("text").toString().contains(text);
    });
}

// Takes a picture of what was there instead before it throws. Names of parameterized tests hold a
// slash, which would point into another directory: "Fits/0" is saved under "failed-Fits-0".
QQuickItem* UiTest::Find(const QString& path) {
    if (!Appears(path)) {
        Screenshot("failed-" +
                   QString(testing::UnitTest::GetInstance()->current_test_info()->name())
                       .replace('/', '-'));
        throw std::logic_error("No item " + path.toStdString() + " came on screen");
    }
    return FindNow(path);
}

bool UiTest::Appears(const QString& path) {
    return Eventually([&] { return IsShown(path); });
}

bool UiTest::Disappears(const QString& path) {
    return Eventually([&] { return !IsShown(path); });
}

bool UiTest::TextAppears(const QString& text) {
    return Eventually([&] { return ShowsText(text); });
}

QPoint UiTest::ReadyToTouch(QQuickItem* target) {
    // Frames run below, and the item may be destroyed in them. The guarded pointer then turns
    // null, and the name, read beforehand, can still go into the message.
    const QPointer item(target);
    const std::string name = target->objectName().toStdString();
    QPointF last(-1, -1);
    // Two comparisons in a row must find the centre within half a pixel of the last. Centres at x
    // 100, 104, 104.3 and 104.4 count 0, 0, 1, 2 and end the wait. The first pass compares with
    // (-1, -1), a mere placeholder. An item that keeps moving is given up after 601 passes.
    for (int restingFrames = 0, frames = 0; restingFrames < 2; ++frames) {
        // A user waits for a screen that goes, and after a click on it, as long as a second one
        // would make a double click.
        if (!Eventually([&] {
                // A destroyed item ends the wait at once, and the check after it throws.
                return !item ||
                       (item->isEnabled() && !HeldByAScreenThatGoes(item) &&
                        !Panel::HoldsPressAt(item->mapToScene(item->boundingRect().center())));
            }) ||
            !item || frames > 600)
            throw std::logic_error("The item " + name + " never became ready to touch");
        // Layouts are only brought up to date when a frame is drawn.
        Window()->grabWindow();
        ScrollIntoView(item);
        const QPointF centre = item->mapToScene(item->boundingRect().center());
        restingFrames =
            QLineF(std::exchange(last, centre), centre).length() < 0.5 ? restingFrames + 1 : 0;
        if (restingFrames < 2)
            Frames();
    }
    // No frame runs after the last measurement, so the caller gets the place where the item is
    // now.
    return last.toPoint();
}

void UiTest::Click(QQuickItem* item) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, ReadyToTouch(item));
    Frames();
}

void UiTest::Type(const QString& path, const QString& text) {
    Click(path);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Delete);
    // Goes by whole code points, so a character that takes two UTF-16 units arrives in one event.
    // The key code is 0: the field inserts the event's text.
    for (const char32_t character : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, 0, {}, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(Window(), &press);
    }
    Frames();
}

// With focus on the first of three fields A, B and C, Tab gives B, C, A and then B again, so the
// result is B, C, A. The limit ends a chain that never repeats. An entry is null where no item had
// the focus.
QList<QQuickItem*> UiTest::TabStops() {
    constexpr int kMostStops = 40;
    QList<QQuickItem*> stops;
    for (int presses = 0; presses < kMostStops; ++presses) {
        PressKey(Qt::Key_Tab);
        QQuickItem* focused = Window()->activeFocusItem();
        if (stops.contains(focused))
            break;
        stops << focused;
    }
    return stops;
}

QList<QQuickItem*> UiTest::PressableControls() {
    const QRectF window(QPointF(), Window()->size());
    QList<QQuickItem*> controls;
    for (QQuickItem* item : FindInTree<QQuickItem>(Stage::Ins().Root())) {
        if (!item->isVisible() || !item->isEnabled() ||
            !(item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput") ||
              item->inherits("QQuickTextEdit")))
            continue;
        const QPointF centre = item->mapToScene(item->boundingRect().center());
        if (!window.contains(centre))
            continue;
        // The press may land on a part inside the control, which counts as the control. If
        // something else covers the centre, that takes the press and the control is left out.
        if (const QQuickItem* taker = PressTaker(centre);
            taker && (taker == item || item->isAncestorOf(taker)))
            controls << item;
    }
    return controls;
}

void UiTest::ExpectTabReachesEveryControl(const std::string& screen) {
    const QList<QQuickItem*> controls = PressableControls();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_THAT(controls, testing::Not(testing::IsEmpty())) << screen;
    const QList<QQuickItem*> stops = TabStops();
    for (const QQuickItem* control : controls) {
        EXPECT_TRUE(stops.contains(control))
            << screen << ": Tab never reaches " << control->objectName().toStdString();
    }
}

// Looks before it presses, so an item that already has the focus costs no Tab.
void UiTest::TabTo(const QString& name) {
    for (int presses = 0; presses < 40; ++presses) {
        if (const QQuickItem* focused = Window()->activeFocusItem();
            focused && focused->objectName() == name)
            return;
        PressKey(Qt::Key_Tab);
    }
    ADD_FAILURE() << "Tab never reaches " << name.toStdString();
}

// Delivery is synchronous, so the grabs can be read right after the press. An exclusive grab goes
// before a passive one, which a handler may take to watch without claiming the press. A handler is
// no item itself, so its parent is returned. Press and release use the same device, since grabs
// are kept on its points.
QQuickItem* UiTest::PressTaker(QPointF point) {
    const QPointingDevice* mouse = QPointingDevice::primaryPointingDevice();
    const QPointF global = Window()->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, {},
                      mouse);
    QCoreApplication::sendEvent(Window(), &press);
    const QEventPoint& touched = press.points().constFirst();
    QObject* taker = press.exclusiveGrabber(touched);
    if (!taker && !press.passiveGrabbers(touched).isEmpty())
        taker = press.passiveGrabbers(touched).constFirst();
    // Letting go of the grab first cancels the press, so the release clicks nothing. A text
    // field, which a click only puts the cursor in, is released: it keeps the press until then.
    if (!taker || !(taker->inherits("QQuickTextInput") || taker->inherits("QQuickTextEdit")))
        press.setExclusiveGrabber(touched, nullptr);
    press.clearPassiveGrabbers(touched);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, {},
                        mouse);
    QCoreApplication::sendEvent(Window(), &release);
    auto* item = qobject_cast<QQuickItem*>(taker);
    return item || !taker ? item : qobject_cast<QQuickItem*>(taker->parent());
}

namespace {

/// The last item that an event of that type was sent to.
class LastReceiver : public QObject {
public:
    explicit LastReceiver(QEvent::Type type) : type(type) { qApp->installEventFilter(this); }
    ~LastReceiver() override { qApp->removeEventFilter(this); }

    // Installed on the application, so it sees events before their receivers do. Returning false
    // passes them on unchanged, and the window's own copy is ignored because it is no item.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type && qobject_cast<QQuickItem*>(watched))
            receiver = static_cast<QQuickItem*>(watched);
        return false;
    }

    QQuickItem* receiver = nullptr;

private:
    QEvent::Type type;
};

} // namespace

// Sends one notch downwards. It is really delivered, so a view that takes it may scroll.
QQuickItem* UiTest::WheelTaker(QPointF point) {
    const LastReceiver last(QEvent::Wheel);
    QWheelEvent wheel(point, Window()->mapToGlobal(point), {},
                      {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(Window(), &wheel);
    // The items under the point are offered it from the front, until one takes it.
    return last.receiver;
}

void UiTest::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Shortcuts reach only an active window, and activation arrives as an event.
    EXPECT_TRUE(Eventually([] { return Window()->isActive(); }));
    QTest::keyClick(Window(), key, modifiers);
    Frames();
}

void UiTest::Drag(const QString& path, QPoint offset) {
    constexpr int kSteps = 12;
    constexpr int kStepMs = 16;
    const QPoint start = ReadyToTouch(Find(path));
    QTest::mousePress(Window(), Qt::LeftButton, {}, start);
    // Moves in steps with a frame after each, so the item sees the pointer travel. Multiplying
    // before dividing keeps the steps even: an offset of 50 gives 4, 8, 13 and so on up to 50.
    for (int step = 1; step <= kSteps; ++step) {
        QTest::mouseMove(Window(), start + offset * step / kSteps, kStepMs);
        Frames();
    }
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, start + offset, kStepMs);
    Frames();
}

void UiTest::Wheel(const QString& path, int notches, QPointF offset) {
    const QPointF at = ReadyToTouch(Find(path)) + offset;
    // One notch is 120 units, so 3 notches send 360 and -1 sends -120.
    QWheelEvent wheel(at, Window()->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &wheel);
    Frames();
}

// Draws before it lets time pass, so that layouts are up to date when the motion runs out. Both
// theme values are read before the loop changes any: a test in the light theme saves dark, then
// light, and stays light. `inEachTheme` runs while its theme is still shown.
void UiTest::Screenshot(const QString& name, const std::function<void()>& inEachTheme) {
    QDir().mkpath(VELA_SCREENS_DIR);
    const auto settle = [this] {
        Window()->grabWindow();
        Advance(0.3);
    };
    ThemeMode& theme = ThemeMode::Ins();
    settle();
    // The other theme first, so that the test goes on in the one it had.
    for (const bool dark : {!theme.IsDark(), theme.IsDark()}) {
        theme.SetDark(dark);
        settle();
        const QString file =
            QString("%1/%2-%3.png").arg(VELA_SCREENS_DIR, name, dark ? "dark" : "light");
        EXPECT_TRUE(Window()->grabWindow().save(file)) << file.toStdString();
        if (inEachTheme)
            inEachTheme();
    }
}

} // namespace zemko::test
