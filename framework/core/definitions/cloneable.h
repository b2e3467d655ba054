#pragma once

namespace zemko {

/// Base of a record without an id. Such a record holds its parts by value, so a copy is deep.
template <class T>
struct Cloneable {
    T Clone() const { return static_cast<const T&>(*this); }
};

} // namespace zemko
