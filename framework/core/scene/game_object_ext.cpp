/*
 * Looks up items by a path of object names, and runs an action one frame later.
 */
#include "framework/core/scene/game_object_ext.h"

namespace zemko::GameObjectExt {

QQuickItem* Find(const QQuickItem* item, const QString& path) {
    const QString name = path.section('/', 0, 0);
    const QString rest = path.section('/', 1);
    for (QQuickItem* child : item->childItems()) {
        if (name.isEmpty() || child->objectName() != name)
            continue;
        // With two children named "a", the second is still tried when the first has no "b".
        if (QQuickItem* found = rest.isEmpty() ? child : Find(child, rest))
            return found;
    }
    return nullptr;
}

Task<> DelayNextFrame(Owner, std::function<void()> action) {
    co_await NextFrame();
    action();
}

} // namespace zemko::GameObjectExt
