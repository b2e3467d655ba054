#pragma once

#include "app/backend/manager/game_manager.h"

namespace vela {

/// The app's events by scope name, such as "PurchaseCompleted". Handlers take the GameManager.
class GameBroker : public SingletonMono<GameBroker> {
public:
    /// Adds a receiver and its method, or an owner and a callable. With `notifyInstant` it is also
    /// called at once.
    template <class Receiver, class Handler>
    static void Subscribe(const QString& scope, Receiver receiver, Handler handler,
                          bool notifyInstant) {
        Ins().provider.Subcribe(scope, receiver, handler);
        if (!notifyInstant)
            return;
        if constexpr (std::is_member_function_pointer_v<Handler>)
            std::invoke(handler, receiver, GameManager::Ins());
        else
            handler(GameManager::Ins());
    }

    template <class Receiver, class Method>
    static void Unsubscribe(const QString& scope, Receiver* receiver, Method method) {
        Ins().provider.Unsubscribe(scope, receiver, method);
    }

    /// The observer is also notified at once.
    static void Subscribe(IObserver* observer, const QStringList& scopes);
    static void Unsubscribe(IObserver* observer) { Ins().provider.Unsubscribe(observer); }

    static void Notify(const QStringList& scopes) {
        Ins().provider.Notify(GameManager::Ins(), scopes);
    }

    /// Shows the page of that name on the first swipe pages of the scene.
    static void FocusPage(const QString& name);

private:
    ObserverProvider<GameManager> provider;
};

} // namespace vela
