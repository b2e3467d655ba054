#pragma once

#include "framework/core/observer.h"
#include "framework/core/singleton.h"

namespace zemko {

/// Takes the user to a place in the UI, by the game events that the navigation table lists for it.
class NavigationHandler : public IObservable,
                          public Trackable,
                          public SingletonMono<NavigationHandler> {
public:
    /// Hides all popups, then raises each event after its pause. An id that is not in the tables
    /// ends the navigation there.
    Task<> DoNavigate(int navigationId);
    /// False when there is no such game event.
    bool Navigate(int gameEventId);

    template <class Receiver, class Method>
    void Subscribe(const QString& scope, Receiver* receiver, Method method, bool notify) {
        provider.Subcribe(scope, receiver, method);
        if (notify)
            std::invoke(method, receiver, *this);
    }
    template <class Receiver, class Method>
    void Unsubscribe(const QString& scope, Receiver* receiver, Method method) {
        provider.Unsubscribe(scope, receiver, method);
    }
    void Notify(const QStringList& scopes = {}) { provider.Notify(*this, scopes); }

private:
    ObserverProvider<NavigationHandler> provider;
};

} // namespace zemko
