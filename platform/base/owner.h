#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <memory>

namespace zemko {

/// Lets a class that is no QObject own callbacks and tasks. A copy starts with none.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }

    /// Ends every registration and task that this object owns now, as its destruction would.
    void ReleaseOwned() { token.reset(); }

private:
    friend class Owner;
    mutable std::shared_ptr<const Trackable*> token;
};

template <class T>
concept Ownable = std::derived_from<T, QObject> || std::derived_from<T, Trackable>;

/// A weak reference to the object that a callback or task belongs to. Once the owner is gone,
/// neither runs again. An Owner made from nullptr never ends.
class Owner {
public:
    Owner() = default;
    Owner(std::nullptr_t) {}

    template <Ownable T>
    Owner(const T* owner) {
        if (!owner)
            return;
        if constexpr (std::derived_from<T, QObject>) {
            object = owner;
            identity = static_cast<const QObject*>(owner);
        } else {
            const Trackable* trackable = owner;
            if (!trackable->token)
                trackable->token = std::make_shared<const Trackable*>(trackable);
            token = trackable->token;
            identity = trackable;
        }
    }

    bool IsAlive() const { return !identity || !object.isNull() || !token.expired(); }

    /// True when both are alive and stand for the same object.
    bool Is(const Owner& other) const {
        return identity == other.identity && IsAlive() && other.IsAlive();
    }

private:
    const void* identity = nullptr;
    QPointer<const QObject> object;
    std::weak_ptr<const Trackable*> token;
};

} // namespace zemko
