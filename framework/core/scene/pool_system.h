#pragma once

#include "framework/core/scene/prefab.h"
#include "framework/core/singleton.h"

#include <list>

namespace zemko {

/// Reusable copies of templates, for short-lived items. The caller places a copy with
/// setParentItem(), and gives it back with ReturnObject() or just by hiding it. The pool of a QML
/// component ends with that component.
class PoolSystem : public Component, public SingletonMono<PoolSystem> {
    Q_OBJECT

public:
    static constexpr int sizePreload = 5;

    static void SetObject(const QString& key, const Prefab& prefab);
    /// A copy of the template under `key` or, failing that, of the layout of that name. None when
    /// there is neither.
    static QQuickItem* RequireObject(const QString& key);
    static QQuickItem* RequireObjectFromResources(const QString& path);
    /// A visible copy. When none is idle, `preload` new ones are made.
    static QQuickItem* RequireObject(const Prefab& prefab, int preload = sizePreload);
    template <class T>
    static T* RequireObject(const Prefab& prefab, int preload = sizePreload) {
        return dynamic_cast<T*>(RequireObject(prefab, preload));
    }

    static void ReturnObject(QQuickItem* copy);
    /// Destroys every copy of the template, also those that are handed out.
    static void ReleasePool(const Prefab& prefab);
    /// Destroys the idle copies of every template.
    static void Cleanup();

private:
    struct Pool {
        void PreLoad(int count);
        QQuickItem* RequiredObject();
        void ReturnObject(QQuickItem* copy);
        void UpdateFreeObject();
        void CleanUp();

        Prefab source;
        QQuickItem* container;
        QList<QPointer<QQuickItem>> freeObjects;
        QList<QPointer<QQuickItem>> requiredObjects;
    };

    Pool& CreatePool(const Prefab& prefab);

    std::map<QString, Prefab> cachedObjects;
    // A list, because a copy's hooks may ask for another pool while this one is at work.
    std::list<Pool> pools;
};

} // namespace zemko
