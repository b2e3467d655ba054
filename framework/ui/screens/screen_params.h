#pragma once

#include "platform/base/error.h"

#include <any>
#include <vector>

namespace zemko {

/// One parameter for a screen's SetParams(). It must be read as the very type it was given as;
/// a string literal is given as a QString.
class ScreenParam {
public:
    ScreenParam(const char* text) : value(QString::fromUtf8(text)) {}
    template <class T>
        requires(!std::same_as<T, ScreenParam>)
    ScreenParam(T given) : value(std::move(given)) {}

    /// Throws when it holds another type.
    template <class T>
    const T& As() const {
        const T* held = std::any_cast<T>(&value);
        if (!held)
            throw Error("A screen was given a parameter of the wrong type");
        return *held;
    }

private:
    std::any value;
};

/// `params.at(0).As<QString>()`
using ScreenParams = std::vector<ScreenParam>;

} // namespace zemko
