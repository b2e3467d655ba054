#pragma once

#include "platform/engine/scene/component.h"

/// Work on the item tree. An item's components are its direct children that are a Component.
/// Whatever is destroyed here goes at the end of the frame.
namespace zemko::GameObjectExt {

inline QList<QQuickItem*> FindAllChildren(const QQuickItem* item) {
    return item->childItems();
}

/// The child with that objectName, or with "a/b" its child b. None when nothing is there.
QQuickItem* Find(const QQuickItem* item, const QString& path);

/// The nearest T at or above `item`, or none.
template <class T>
T* FindInParents(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (T* match = dynamic_cast<T*>(item))
            return match;
    }
    return nullptr;
}

/// The first component of that type, or none.
template <class T>
T* GetComponent(const QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (T* match = dynamic_cast<T*>(child))
            return match;
    }
    return nullptr;
}

inline void Destroy(QQuickItem* item) {
    Component::Destroy(item);
}

template <class T = Component>
void RemoveAllComponents(const QQuickItem* item) {
    for (QQuickItem* child : item->childItems())
        Destroy(dynamic_cast<T*>(child));
}

template <class T>
void RemoveComponent(const QQuickItem* item) {
    Destroy(GetComponent<T>(item));
}

inline void RemoveAllChildren(const QQuickItem* item) {
    RemoveAllComponents<QQuickItem>(item);
}

Task<> DelayNextFrame(Owner owner, std::function<void()> action);

/// Not called when the component is disabled before then.
inline void CallInNextFrame(const Component* component, std::function<void()> action) {
    DelayNextFrame(component->WhileActive(), std::move(action));
}

} // namespace zemko::GameObjectExt

namespace zemko::TransformExtension {

using GameObjectExt::FindAllChildren;
using GameObjectExt::RemoveAllChildren;

inline void RemoveChild(const QQuickItem* item, const QString& path) {
    GameObjectExt::Destroy(GameObjectExt::Find(item, path));
}

} // namespace zemko::TransformExtension
