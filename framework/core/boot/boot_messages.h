/*
 * Sends status text and progress to whoever listens on the channel of the given name; the
 * overloads without a name use the channel of a default QString.
 */
#pragma once

#include "platform/engine/messages.h"

namespace zemko {

struct EventMessage {
    static void SendEvent(const QString& messageName, const QString& content) {
        Channels<EventMessage>::Named(messageName)({content});
    }
    static void SendEvent(const QString& content) { SendEvent({}, content); }

    QString content;
};

struct ProgressMessage {
    static void SendEvent(const QString& messageName, float progress, const QString& content) {
        // The braces follow the order of the fields, not of the parameters.
        Channels<ProgressMessage>::Named(messageName)({content, progress});
    }
    static void SendEvent(float progress, const QString& content) {
        SendEvent({}, progress, content);
    }

    QString content;
    float progress = 0;
};

} // namespace zemko
