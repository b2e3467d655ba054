#pragma once

#include "platform/engine/runtime.h"

#include <map>

namespace zemko {

/// Named channels, one set for each type of message.
template <class Message>
class Channels {
public:
    /// `Channels<ProgressMessage>::Named("progressUpdate")(message)` sends; `.Add(...)` listens.
    static Event<const Message&>& Named(const QString& name) {
        return Runtime::Current().Get<Channels>().channels[name];
    }

private:
    std::map<QString, Event<const Message&>> channels;
};

/// Events known only by name ("GoToMain", "Reboot"), which tie screens together without either
/// knowing the other. QML listens with GameEventListener and raises with UiEvents.raise().
class GameEvents : public Service<GameEvents> {
public:
    static void Raise(const QString& name) {
        Named(name)();
        Any()(name);
    }

    static Event<>& Named(const QString& name) { return Ins().named[name]; }
    static Event<const QString&>& Any() { return Ins().any; }

private:
    std::map<QString, Event<>> named;
    Event<const QString&> any;
};

} // namespace zemko
