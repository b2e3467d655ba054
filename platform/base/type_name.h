#pragma once

#include <QString>

#include <boost/core/demangle.hpp>

#include <typeindex>

namespace zemko {

/// Such as "zemko::UserData".
inline QString FullTypeName(std::type_index type) {
    return QString::fromStdString(boost::core::demangle(type.name()));
}

/// The name of T without its namespaces.
template <class T>
const QString& SimpleTypeName() {
    static const QString name = FullTypeName(typeid(T)).section("::", -1);
    return name;
}

} // namespace zemko
