#include "platform/engine/scene/stage.h"

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/engine/localization.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QScreen>

namespace zemko {
namespace {

constexpr QSizeF kPhoneSize(390, 844);
constexpr auto kModuleRoot = ":/qml";
constexpr QLatin1String kLayoutSuffix("Layout.qml");

[[noreturn]] void ThrowErrors(const QQmlComponent& source) {
    throw Error(source.errorString().trimmed());
}

// Qt 6.4's software renderer frees the textures of images only while it draws a frame, and leaks
// those that it still has when the window goes.
void ReleaseTextures(QQuickWindow& window) {
    if (window.isVisible() &&
        window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        // Delegates of lists are deleted later, and hold on to their images until then.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.releaseResources();
        window.grabWindow();
    }
}

// Keeps a window that opens at phone size within the free area of its screen, so that its foot
// and its input are never under a panel or past the edge of a short screen. The frame is known
// only once the window is shown; a usual title bar is allowed for.
void FitToScreen(QQuickWindow& window) {
    constexpr int kTitleBar = 40;
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QSize room(free.width(), free.height() - kTitleBar);
    const QSize fitted = window.size().boundedTo(room).expandedTo(window.minimumSize());
    if (fitted == window.size())
        return;
    window.resize(fitted);
    window.setPosition(free.x() + (free.width() - fitted.width()) / 2,
                       free.y() + std::max(0, (free.height() - kTitleBar - fitted.height()) / 2) +
                           kTitleBar);
}

/// The window manager's close quits as the app's own controls do. The window stays while the app
/// quits, and goes with the run.
class QuitOnClose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return QObject::eventFilter(watched, event);
        event->ignore();
        Runtime::Current().Quit();
        return true;
    }
};

/// Moves a view along one axis by the least that shows the span from `start` to `end` of its
/// content, seen from the view, within `extent`; the start when the span is longer.
void ShowSpan(QQuickItem& view, qreal start, qreal end, qreal extent, bool vertical) {
    qreal shift = 0;
    if (start < 0)
        shift = start;
    else if (end > extent)
        shift = std::min(end - extent, start);
    if (shift == 0)
        return;
    const auto get = [&view](const char* name) { return view.property(name).toReal(); };
    const char* position = vertical ? "contentY" : "contentX";
    const qreal first =
        get(vertical ? "originY" : "originX") - get(vertical ? "topMargin" : "leftMargin");
    const qreal last = get(vertical ? "originY" : "originX") +
                       get(vertical ? "contentHeight" : "contentWidth") +
                       get(vertical ? "bottomMargin" : "rightMargin") - extent;
    view.setProperty(position, std::clamp(get(position) + shift, first, std::max(first, last)));
}

} // namespace

void Stage::KeepFocusInSight() {
    // The views that the focus has left are no longer watched: one that the user has scrolled
    // away from its focused card since is not scrolled back when it is resized.
    for (const QMetaObject::Connection& watch : std::exchange(resizeWatches, {}))
        disconnect(watch);
    QQuickItem* item = window ? window->activeFocusItem() : nullptr;
    const QVariant reason = item ? item->property("focusReason") : QVariant();
    if (!item || (reason.isValid() && reason.toInt() == Qt::MouseFocusReason))
        return;
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        // A view that shrinks, as a list does when a banner comes in below it, keeps it too, for
        // as long as the focus is in it.
        const auto keep = [this, view] {
            if (QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
                focused && view->isAncestorOf(focused))
                ShowInViews(*focused);
        };
        resizeWatches << connect(view, &QQuickItem::heightChanged, this, keep)
                      << connect(view, &QQuickItem::widthChanged, this, keep);
    }
    ShowInViews(*item);
}

// From the innermost view out, so that each sees where the one inside it has put the item.
void Stage::ShowInViews(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        if (view->property("moving").toBool())
            QMetaObject::invokeMethod(view, "cancelFlick");
        const QRectF place = item.mapRectToItem(view, item.boundingRect());
        ShowSpan(*view, place.top(), place.bottom(), view->height(), true);
        ShowSpan(*view, place.left(), place.right(), view->width(), false);
    }
}

void FillParent(QQuickItem* item) {
    QQuickItem* parent = item->parentItem();
    const auto resize = [item, parent] { item->setSize(parent->size()); };
    QObject::connect(parent, &QQuickItem::widthChanged, item, resize);
    QObject::connect(parent, &QQuickItem::heightChanged, item, resize);
    resize();
}

Stage::Stage() : root(std::make_unique<QQuickItem>()) {
    root->setSize(kPhoneSize);
    for (QQuickItem*& layer : layers) {
        layer = new QQuickItem(root.get());
        FillParent(layer);
    }
}

Stage::~Stage() {
    Close();
}

QQmlEngine& Stage::Qml() {
    if (!qml) {
        Localization::Ins().languageChanged.Add(this, &Stage::Retranslate);
        qml = std::make_unique<QQmlEngine>();
        qml->addImportPath(kModuleRoot);
        // A plain engine connects Qt.quit() and Qt.exit() to nothing; they quit as the app's own
        // controls do. Queued, so that what called them returns first.
        connect(
            qml.get(), &QQmlEngine::quit, this, [] { Runtime::Current().Quit(); },
            Qt::QueuedConnection);
        connect(
            qml.get(), &QQmlEngine::exit, this, [](int code) { Runtime::Current().Quit(code); },
            Qt::QueuedConnection);
    }
    return *qml;
}

QQuickWindow* Stage::OpenWindow(const QString& layout, const QVariantMap& properties) {
    QQmlComponent& source = Source(layout, QQmlComponent::PreferSynchronous);
    window.reset(qobject_cast<QQuickWindow*>(source.createWithInitialProperties(properties)));
    if (!window)
        ThrowErrors(source);
    connect(window.get(), &QWindow::windowStateChanged, this, [](Qt::WindowState state) {
        Runtime::Current().SetPaused(state == Qt::WindowMinimized);
    });
    // Tells a launcher, and a person reading the log, when the app has something on screen.
    connect(
        window.get(), &QQuickWindow::frameSwapped, this,
        [] { Log::Info("The first frame is shown"); }, Qt::SingleShotConnection);
    window->installEventFilter(new QuitOnClose(window.get()));
    // Once the focus has settled: the watch of the front screen may send it on.
    connect(window.get(), &QQuickWindow::activeFocusItemChanged, this, &Stage::KeepFocusInSight,
            Qt::QueuedConnection);
    FitToScreen(*window);
    window->show();
    return window.get();
}

bool Stage::HasLayout(const QString& layout) const {
    return !LayoutUrl(layout).isEmpty();
}

QUrl Stage::LayoutUrl(const QString& layout) const {
    if (const auto known = layouts.constFind(layout); known != layouts.cend())
        return *known;
    if (!modules) {
        // A module is flat, in a folder of its URI's first part, such as :/qml/Vela/Controls; a
        // folder of files of its own may stand just below the root.
        modules.emplace();
        const QDir::Filters folders = QDir::Dirs | QDir::NoDotAndDotDot;
        for (const QString& top : QDir(kModuleRoot).entryList(folders)) {
            const QString parent = kModuleRoot + ('/' + top);
            modules->append(parent);
            for (const QString& module : QDir(parent).entryList(folders))
                modules->append(parent + '/' + module);
        }
    }
    for (const QString& module : *modules) {
        if (const QString path = module + '/' + layout + kLayoutSuffix; QFileInfo::exists(path))
            return *layouts.insert(layout, QUrl("qrc" + path));
    }
    // A name that no module holds is known as none, so that asking for it again costs nothing.
    return *layouts.insert(layout, QUrl());
}

QHash<QString, QUrl> Stage::Layouts() const {
    QHash<QString, QUrl> every;
    for (QDirIterator files(kModuleRoot, {"*" + kLayoutSuffix}, QDir::Files,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        every.insert(files.fileName().chopped(kLayoutSuffix.size()), QUrl("qrc" + path));
    }
    for (auto layout = layouts.cbegin(); layout != layouts.cend(); ++layout) {
        if (!layout->isEmpty())
            every.insert(layout.key(), *layout);
    }
    return every;
}

QQuickItem* Stage::Instantiate(const QString& layout, QQuickItem* parent,
                               const QVariantMap& properties) {
    return Instantiate(Source(layout, QQmlComponent::PreferSynchronous), parent, properties);
}

QQuickItem* Stage::Instantiate(QQmlComponent& source, QQuickItem* parent,
                               const QVariantMap& properties) {
    return Create(source, parent, properties, false);
}

QQuickItem* Stage::Instantiate(const QString& layout, Layer layer, const QVariantMap& properties) {
    return Create(Source(layout, QQmlComponent::PreferSynchronous), LayerItem(layer), properties,
                  true);
}

void Stage::LoadScene(const QString& layout) {
    const QList<QQuickItem*> previous = LayerItem(Layer::Scene)->childItems();
    Instantiate(layout, Layer::Scene);
    for (QQuickItem* item : previous) {
        item->setVisible(false);
        Component::Destroy(item);
    }
    sceneLoaded(layout);
}

Task<> Stage::LoadSceneAsync(QString layout) {
    co_await CompileAsync(layout);
    LoadScene(layout);
}

Task<QQmlComponent*> Stage::CompileAsync(QString layout) {
    const Runtime::BusyToken busy = Runtime::Current().MarkBusy();
    QQmlComponent& source = Source(layout, QQmlComponent::Asynchronous);
    do {
        co_await NextFrame();
    } while (source.isLoading());
    if (source.isError())
        ThrowErrors(source);
    co_return &source;
}

void Stage::KeepAcrossScenes(QQuickItem* item) {
    const bool filled = item->parentItem() && item->size() == item->parentItem()->size();
    QQuickItem* layer = LayerItem(Layer::Persistent);
    item->setParent(layer);
    item->setParentItem(layer);
    if (filled)
        FillParent(item);
}

void Stage::Close() {
    // All hooks run before anything is deleted, so a hook may still use any manager.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        Component::RunDestroyHooks(*layer);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        while (!(*layer)->childItems().isEmpty())
            Component::DestroyNow((*layer)->childItems().constLast());
    }
    if (window)
        ReleaseTextures(*window);
    window.reset();
    sources.clear();
    qml.reset();
}

QQmlComponent& Stage::Source(const QString& layout, QQmlComponent::CompilationMode mode) {
    if (!HasLayout(layout))
        throw Error("There is no layout " + layout + kLayoutSuffix);
    QQmlComponent*& source = sources[layout];
    if (!source || (source->isLoading() && mode == QQmlComponent::PreferSynchronous))
        source = new QQmlComponent(&Qml(), LayoutUrl(layout), mode, &Qml());
    return *source;
}

QQuickItem* Stage::Create(QQmlComponent& source, QQuickItem* parent, const QVariantMap& properties,
                          bool fill) {
    // A QQmlComponent makes one object at a time, and a hook may ask for the same layout again.
    std::optional<QQmlComponent> second;
    if (creating.contains(&source))
        second.emplace(&Qml(), source.url());
    QQmlComponent& maker = second ? *second : source;

    QQmlContext* context = maker.creationContext() ? maker.creationContext() : Qml().rootContext();
    auto* item = qobject_cast<QQuickItem*>(maker.isReady() ? maker.beginCreate(context) : nullptr);
    if (!item)
        ThrowErrors(maker);

    // The item is in its place before its bindings and hooks run.
    item->setParent(parent);
    item->setParentItem(parent);
    if (fill)
        FillParent(item);
    maker.setInitialProperties(item, properties);
    creating.append(&maker);
    maker.completeCreate();
    creating.removeLast();
    if (maker.isError()) {
        Component::DestroyNow(item);
        ThrowErrors(maker);
    }
    return item;
}

void Stage::Retranslate() {
    if (qml)
        qml->retranslate();
}

void StageHost::componentComplete() {
    QQuickItem::componentComplete();
    Stage::Ins().Root()->setParentItem(this);
    FillParent(Stage::Ins().Root());
}

} // namespace zemko
