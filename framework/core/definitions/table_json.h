#pragma once

#include "platform/base/json.h"

#include <array>
#include <list>

/// JSON forms of the containers that definition tables use.
namespace zemko::Json {

template <class T>
struct Codec<std::list<T>> : ListCodec<std::list<T>> {};

/// A shorter list leaves the remaining slots as they are.
template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static QJsonValue Write(const std::array<T, Size>& values) {
        return ListCodec<std::array<T, Size>>::Write(values);
    }

    static bool Read(const QJsonValue& json, std::array<T, Size>& values, Reader& reader) {
        const QJsonArray array = json.toArray();
        if (!json.isArray() || std::cmp_greater(array.size(), Size))
            return reader.Reject(QString("expected a list of at most %1").arg(Size));
        for (qsizetype index = 0; index < array.size(); ++index)
            reader.Read(QString::number(index), array[index], values[index]);
        return true;
    }
};

} // namespace zemko::Json
