#pragma once

#include "platform/base/event.h"

#include <QStringList>

#include <map>

namespace zemko {

/// Marks a subject that owns an ObserverProvider.
class IObservable {
public:
    virtual ~IObservable() = default;
};

/// Watches subjects. Its registrations end with it.
class IObserver {
public:
    virtual ~IObserver() = default;

    /// `scopes` is what the subject passed to Notify(), and may be empty.
    virtual void OnNotify(IObservable& data, const QStringList& scopes) = 0;

private:
    template <class T>
    friend class ObserverProvider;

    Trackable registrations;
};

/// A subject's notification hub, keyed by scope name. No scope means the scope "", which is no
/// wildcard. Registrations may change during a notification, and what a listener throws reaches
/// the caller of Notify().
template <class T>
class ObserverProvider {
public:
    void Subscribe(IObserver* observer, const QStringList& scopes = {}) {
        Subscribe(observer, false, scopes);
    }

    /// With `first`, the observer goes to the front of each scope that does not have it yet.
    void Subscribe(IObserver* observer, std::same_as<bool> auto first,
                   const QStringList& scopes = {}) {
        for (const QString& scope : OrDefault(scopes)) {
            std::vector<Registration>& list = observerMaps[scope];
            std::erase_if(list, [](const Registration& entry) { return !entry.owner.IsAlive(); });
            if (std::ranges::find(list, observer, &Registration::observer) == list.end())
                list.insert(first ? list.begin() : list.end(),
                            {observer, &observer->registrations});
        }
    }

    /// Adds a handler that takes the subject: a receiver and its method, or an owner and a
    /// callable.
    template <class Receiver, class Handler>
    auto Subcribe(const QString& scope, Receiver receiver, Handler handler) {
        return handlerMaps[scope].Add(std::move(receiver), std::move(handler));
    }

    void Unsubscribe(IObserver* observer) {
        for (auto& [scope, list] : observerMaps)
            std::erase_if(
                list, [observer](const Registration& entry) { return entry.observer == observer; });
    }

    template <class Receiver, class Method>
    void Unsubscribe(const QString& scope, Receiver* receiver, Method method) {
        handlerMaps[scope].Remove(receiver, method);
    }

    void Unsubscribe(const QString& scope, HandlerId handler) {
        handlerMaps[scope].Remove(handler);
    }

    /// Visits the scopes in order: each observer once per call, then that scope's handlers.
    void Notify(T& data, const QStringList& scopes = {}) {
        static_assert(std::derived_from<T, IObservable>);
        // A listener may delete the subject, and this hub with it.
        const Owner hub = &lifetime;
        std::vector<IObserver*> notified;
        for (const QString& scope : OrDefault(scopes)) {
            for (const auto& [observer, owner] : std::vector(observerMaps[scope])) {
                if (!owner.IsAlive() || std::ranges::count(notified, observer) > 0)
                    continue;
                observer->OnNotify(data, scopes);
                if (!hub.IsAlive())
                    return;
                notified.push_back(observer);
            }
            handlerMaps[scope](data);
            if (!hub.IsAlive())
                return;
        }
    }

private:
    struct Registration {
        IObserver* observer;
        Owner owner;
    };

    static QStringList OrDefault(const QStringList& scopes) {
        return scopes.isEmpty() ? QStringList{QString()} : scopes;
    }

    std::map<QString, std::vector<Registration>> observerMaps;
    std::map<QString, Event<T&>> handlerMaps;
    Trackable lifetime;
};

} // namespace zemko
