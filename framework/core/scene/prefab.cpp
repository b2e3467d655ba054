/*
 * Creates items from a component, which takes precedence, or from a named layout, and looks up the
 * template that a container declares.
 */
#include "framework/core/scene/prefab.h"

#include "platform/base/error.h"
#include "platform/engine/scene/stage.h"

namespace zemko {

QQuickItem* Prefab::Instantiate(QQuickItem* parent, const QVariantMap& properties) const {
    if (!*this)
        throw Error("There is no template for the items of " + parent->objectName());
    return source ? Stage::Ins().Instantiate(*source, parent, properties)
                  : Stage::Ins().Instantiate(layout, parent, properties);
}

Prefab ViewTemplate::In(const QQuickItem* parent) {
    // Direct children only, so a template that belongs to a nested list is not picked up.
    const auto* found = parent->findChild<ViewTemplate*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? found->source : nullptr;
}

} // namespace zemko
