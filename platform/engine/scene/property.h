#pragma once

#include <functional>
#include <utility>

namespace zemko {

/// The body of a property's setter: stores `value` and emits `changed` when it differs.
///
///     SetProperty(this, title, text, &InfoPopup::titleChanged);
template <class Object, class Field, class Value, class Signal>
bool SetProperty(Object* object, Field& field, Value&& value, Signal changed) {
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    std::invoke(changed, object);
    return true;
}

} // namespace zemko
