/*
 * Lends out copies of templates and takes them back for reuse. Each template has one pool, with a
 * hidden store item, a list of idle copies and a list of those handed out. A request by key
 * resolves to a template first; a request by template then reclaims copies if none is idle, makes
 * new ones if that was not enough, and hands out the first. Copies come back through an explicit
 * return, or are noticed later because they are hidden.
 */
#include "framework/core/scene/pool_system.h"

namespace zemko {
namespace {

constexpr QPointF kOffScreen(-5000, -5000);

} // namespace

void PoolSystem::SetObject(const QString& key, const Prefab& prefab) {
    Ins().cachedObjects[key] = prefab;
}

QQuickItem* PoolSystem::RequireObject(const QString& key) {
    // This has to be asked first, because the lookup below registers the key even when it fails.
    const bool known = Ins().cachedObjects.contains(key);
    QQuickItem* copy = RequireObjectFromResources(key);
    if (!copy && !known)
        Log::Error(QString("Call SetObject first to make pool for key '%1'").arg(key));
    return copy;
}

QQuickItem* PoolSystem::RequireObjectFromResources(const QString& path) {
    // A failed lookup leaves an absent template under the key, so later requests return null
    // without logging again, until SetObject() replaces it.
    const auto [entry, isNew] = Ins().cachedObjects.try_emplace(path);
    if (isNew && Stage::Ins().HasLayout(path))
        entry->second = path;
    else if (isNew)
        Log::Error(
            QString(R"(DefaultPool failed to load "%1" . Make sure it's in a "Resources" folder.)")
                .arg(path));
    return entry->second ? RequireObject(entry->second) : nullptr;
}

QQuickItem* PoolSystem::RequireObject(const Prefab& prefab, int preload) {
    Pool& pool = Ins().CreatePool(prefab);
    // Reclaiming comes before making new copies, so hidden ones are used up first. If nothing is
    // idle and `preload` is 0, the request throws.
    pool.UpdateFreeObject();
    if (pool.freeObjects.isEmpty())
        pool.PreLoad(preload);
    return pool.RequiredObject();
}

void PoolSystem::ReturnObject(QQuickItem* copy) {
    PoolSystem* system = Existing();
    if (!system)
        return;
    for (Pool& pool : system->pools) {
        // Idle copies are matched too, so returning a copy twice does nothing instead of logging
        // the warning below.
        if (pool.requiredObjects.contains(copy) || pool.freeObjects.contains(copy))
            return pool.ReturnObject(copy);
    }
    Log::Warning(
        QString("PoolSystem: %1 does not exist in Prefab Object Maps").arg(copy->objectName()));
}

void PoolSystem::ReleasePool(const Prefab& prefab) {
    PoolSystem* system = Existing();
    if (!system)
        return;
    const auto pool = std::ranges::find(system->pools, prefab, &Pool::source);
    if (pool == system->pools.end())
        return;
    // Handed-out copies may sit under other parents, so they are destroyed one by one. The idle
    // ones belong to the container and go with it.
    for (QQuickItem* copy : std::as_const(pool->requiredObjects))
        Destroy(copy);
    Destroy(pool->container);
    system->pools.erase(pool);
}

void PoolSystem::Cleanup() {
    if (PoolSystem* system = Existing())
        std::ranges::for_each(system->pools, &Pool::CleanUp);
}

PoolSystem::Pool& PoolSystem::CreatePool(const Prefab& prefab) {
    if (const auto pool = std::ranges::find(pools, prefab, &Pool::source); pool != pools.end())
        return *pool;
    auto* container = new QQuickItem(this);
    container->setObjectName(prefab.Name() + 's');
    container->setPosition(kOffScreen);
    // The template's guarded pointer is already null when this signal arrives, but its stored
    // identity still finds the pool. With the container as context, the connection ends along with
    // the pool's container.
    if (prefab.Source())
        connect(prefab.Source(), &QObject::destroyed, container, [prefab] { ReleasePool(prefab); });
    return pools.emplace_back(prefab, container);
}

void PoolSystem::Pool::PreLoad(int count) {
    for (int made = 0; made < count; ++made)
        freeObjects.append(source.Instantiate(container, {{"visible", false}}));
}

QQuickItem* PoolSystem::Pool::RequiredObject() {
    if (freeObjects.isEmpty())
        throw Error("List is empty!");
    QQuickItem* copy = freeObjects.takeFirst();
    requiredObjects.append(copy);
    copy->setVisible(true);
    return copy;
}

void PoolSystem::Pool::ReturnObject(QQuickItem* copy) {
    if (!requiredObjects.removeOne(copy))
        return;
    copy->setVisible(false);
    // Ownership and place in the scene are separate in Qt Quick, so both go back to the container.
    // Scale, opacity and other properties stay as the user left them.
    copy->setParent(container);
    copy->setParentItem(container);
    copy->setPosition({});
    freeObjects.append(copy);
}

void PoolSystem::Pool::UpdateFreeObject() {
    freeObjects.removeAll(nullptr);
    if (!freeObjects.isEmpty())
        return;
    // Walks over a copy of the list, because both branches below remove entries from the original.
    for (const QPointer<QQuickItem>& copy : QList(requiredObjects)) {
        if (!copy || !copy->parentItem()) {
            // Without a parent, it has had its last hooks with the item that it was placed in.
            requiredObjects.removeOne(copy);
            Destroy(copy);
        } else if (!copy->isVisible() && copy->parentItem()->isVisible()) {
            // A visible parent shows that the copy was hidden itself. Under a hidden parent it
            // would report invisible as well, though it is still in use.
            ReturnObject(copy);
        }
    }
}

void PoolSystem::Pool::CleanUp() {
    UpdateFreeObject();
    // The list is emptied before the copies are destroyed, so a request made meanwhile can't be
    // given one of them.
    for (QQuickItem* copy : std::exchange(freeObjects, {}))
        Destroy(copy);
}

} // namespace zemko
