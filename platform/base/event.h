#pragma once

#include "platform/base/owner.h"

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

namespace zemko {

/// Names one registration of a callable, so that it can be removed on its own.
enum class HandlerId : quint64 { None = 0 };

/// A list of handlers, called in the order they were added. A registration ends with its receiver.
///
/// Raising walks a copy of the list, so handlers may add and remove others, and even destroy the
/// event. Unlike with a Qt signal, an exception reaches whoever raised the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Listeners belong to one subject: copying the subject does not copy them.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// Adds a method of `receiver`, unless that very pair is registered already.
    template <Ownable Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Receiver* receiver, Method method) {
        if (std::ranges::none_of(entries, Matches(receiver, method)))
            Append(receiver, method, std::bind_front(method, receiver));
    }

    /// Adds a callable that is called for as long as `owner` lives.
    HandlerId Add(Owner owner, Handler handler) {
        return Append(std::move(owner), {}, std::move(handler));
    }

    template <Ownable Receiver, class Method>
    void Remove(Receiver* receiver, Method method) {
        std::erase_if(entries, Matches(receiver, method));
    }

    void Remove(HandlerId id) {
        std::erase_if(entries, [id](const auto& entry) { return entry->id == id; });
    }

    /// Removes everything that `owner` registered.
    void RemoveAll(const Owner& owner) {
        std::erase_if(entries, [&owner](const auto& entry) { return entry->owner.Is(owner); });
    }

    void Clear() { entries.clear(); }

    bool HasHandlers() const {
        return std::ranges::any_of(entries,
                                   [](const auto& entry) { return entry->owner.IsAlive(); });
    }

    void operator()(Args... args) const {
        const auto snapshot = entries;
        for (const auto& entry : snapshot) {
            if (entry->owner.IsAlive())
                entry->handler(args...);
        }
    }

private:
    struct Entry {
        HandlerId id;
        Owner owner;
        std::any method;
        Handler handler;
    };

    template <class Method>
    static auto Matches(Owner receiver, Method method) {
        return [receiver = std::move(receiver), method](const auto& entry) {
            const Method* registered = std::any_cast<Method>(&entry->method);
            return registered && *registered == method && entry->owner.Is(receiver);
        };
    }

    HandlerId Append(Owner owner, std::any method, Handler handler) {
        std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
        const HandlerId id{++lastId};
        entries.push_back(std::make_shared<const Entry>(
            Entry{id, std::move(owner), std::move(method), std::move(handler)}));
        return id;
    }

    std::vector<std::shared_ptr<const Entry>> entries;
    quint64 lastId = 0;
};

} // namespace zemko
