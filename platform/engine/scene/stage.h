#pragma once

#include "platform/engine/runtime.h"
#include "platform/engine/scene/component.h"

#include <QQmlComponent>
#include <QQuickWindow>

#include <array>
#include <span>

namespace zemko {

/// The root of the item tree, the QML engine that fills it and the window that shows it. The tree
/// works without a window.
///
/// A layout is a QML file of any linked module, known by name: "Main" is MainLayout.qml. It stands
/// in its module's folder, or in a folder of files of its own just below the modules' root.
class Stage : public QObject, public Service<Stage> {
    Q_OBJECT

public:
    /// From the back to the front. Each is as large as the app's column.
    enum class Layer {
        /// Components without looks that last the whole run.
        Managers,
        Scene,
        /// What outlives a change of scene, such as the boot scene, and what stands on the page,
        /// such as an ad: part of the page, as the scene is.
        Persistent,
        Popups,
        /// Above everything: full-screen ads, debug displays, the tutorial's guide. What takes
        /// input from the page here is a popup too.
        Overlay,
    };

    Stage();
    ~Stage() override;

    QQuickItem* Root() const { return root.get(); }
    QQuickItem* LayerItem(Layer layer) const { return layers[static_cast<int>(layer)]; }
    /// The layers over the page, from the back to the front. The page is what the scene and the
    /// persistent layer show: what outlives a scene, such as the boot scene, and what stands on the
    /// page, such as an ad, are part of it.
    std::span<QQuickItem* const> LayersOverThePage() const {
        return std::span(layers).subspan(static_cast<std::size_t>(Layer::Persistent) + 1);
    }

    /// What a layer over the page shows is a screen, a `Panel`, unless it is marked as none: one
    /// that takes nothing from the page for itself, such as the frame counter, or the tutorial's
    /// guide, which hands each press on to what it points at.
    static void MarkNoScreen(QQuickItem* item) { item->setProperty(kNoScreen, true); }
    static bool IsMarkedNoScreen(const QQuickItem* item) {
        return item->property(kNoScreen).toBool();
    }
    QQmlEngine& Qml();

    /// Shows the window layout of that name. The tree is shown in its StageHost, which every
    /// window of the app holds; only a window that stands in for the app may go without.
    QQuickWindow* OpenWindow(const QString& layout, const QVariantMap& properties = {});
    /// None until a window is opened.
    QQuickWindow* Window() const { return window.get(); }

    bool HasLayout(const QString& layout) const;
    /// Every file below the modules' root that is named as a layout, and where it is, with those
    /// added. It walks every file, so the stage itself never asks it.
    QHash<QString, QUrl> Layouts() const;
    /// Adds a layout that is no file of a module.
    void AddLayout(const QString& layout, const QUrl& url) { layouts.insert(layout, url); }

    /// Makes a layout below `parent`, which owns it. Throws when it is missing or broken.
    QQuickItem* Instantiate(const QString& layout, QQuickItem* parent,
                            const QVariantMap& properties = {});
    QQuickItem* Instantiate(QQmlComponent& source, QQuickItem* parent,
                            const QVariantMap& properties = {});
    /// The same, filling a layer.
    QQuickItem* Instantiate(const QString& layout, Layer layer, const QVariantMap& properties = {});

    /// Compiles a layout off the main thread; always finishes in a later frame.
    Task<QQmlComponent*> CompileAsync(QString layout);

    /// Replaces the scene, then raises `sceneLoaded`.
    void LoadScene(const QString& layout);
    /// The same after CompileAsync().
    Task<> LoadSceneAsync(QString layout);
    Event<const QString&> sceneLoaded;

    /// Moves an item to the persistent layer.
    void KeepAcrossScenes(QQuickItem* item);

    /// Destroys the tree's contents and the window. The runtime calls it before it destroys
    /// anything else.
    void Close();

private:
    static constexpr auto kNoScreen = "zemkoNoScreen";

    QQmlComponent& Source(const QString& layout, QQmlComponent::CompilationMode mode);
    QQuickItem* Create(QQmlComponent& source, QQuickItem* parent, const QVariantMap& properties,
                       bool fill);
    void Retranslate();
    /// Keeps the item with the keyboard's focus in sight in every list, grid or other view that
    /// scrolls it, at each change of focus, and when such a view is resized while the focus is in
    /// it: Tab into a card below a grid's edge scrolls the grid to it. Focus that a press gives
    /// moves nothing, so that a press that begins a drag at the edge does not scroll first.
    void KeepFocusInSight();
    void ShowInViews(QQuickItem& item);
    /// The file of a layout, looked for in each module when it is first asked for, since a walk
    /// of every module's files took 5 ms of the start; empty when there is none.
    QUrl LayoutUrl(const QString& layout) const;

    /// The layouts asked for so far, each with its file or, when it has none, an empty address.
    mutable QHash<QString, QUrl> layouts;
    /// The folders of the linked QML modules.
    mutable std::optional<QStringList> modules;
    QHash<QString, QQmlComponent*> sources;
    QList<QQmlComponent*> creating;
    std::unique_ptr<QQmlEngine> qml;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
    std::array<QQuickItem*, 5> layers{};
    /// The watches of the sizes of the views that hold the focus.
    QList<QMetaObject::Connection> resizeWatches;
};

/// The place in a window layout where the stage is shown.
class StageHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;
};

/// Names a scene, for whoever decides when to load it.
class SceneLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString scene MEMBER scene)

public:
    Task<> LoadSceneAsync() const { return Stage::Ins().LoadSceneAsync(scene); }

    QString scene;
};

/// Keeps `item` as large as its present parent.
void FillParent(QQuickItem* item);

} // namespace zemko
