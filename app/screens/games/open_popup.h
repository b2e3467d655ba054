#pragma once

#include "platform/engine/runtime.h"

#include <QPointer>

namespace vela {

/// The one popup of type T that is open, from the moment it is asked for until it has hidden, so
/// that a second request in the same frame still finds it.
template <class T>
struct OpenPopup : Service<OpenPopup<T>> {
    static T* Get() { return OpenPopup::Ins().popup; }
    static void Set(T* open) { OpenPopup::Ins().popup = open; }
    static void Clear(T* closed) {
        if (OpenPopup::Ins().popup == closed)
            OpenPopup::Ins().popup = nullptr;
    }

    QPointer<T> popup;
};

} // namespace vela
