/*
 * Keeps two maps keyed by a pair of names: one of registered functions, which are called at once,
 * and one of events, which are raised from a posted task.
 */
#include "platform/ports/device/platform_classes.h"

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace zemko {

QVariant PlatformClasses::CallStatic(const QString& className, const QString& method,
                                     const QVariantList& arguments) {
    const auto found = methods.find({className, method});
    if (found == methods.end())
        throw Error(QString("The platform has no method %1.%2").arg(className, method));
    return found->second(arguments);
}

Event<const QString&>& PlatformClasses::Message(const QString& receiver, const QString& message) {
    // The first use creates an empty event. Map entries never move, so the reference stays valid
    // as others are added.
    return messages[{receiver, message}];
}

void PlatformClasses::Register(const QString& className, const QString& method, Method body) {
    methods[{className, method}] = std::move(body);
}

void PlatformClasses::SendMessage(const QString& receiver, const QString& message,
                                  const QString& payload) {
    // Copies the three texts, as the caller's references may be gone by then. Listeners are looked
    // up only when the task runs.
    Clock::Ins().Post([=, this] {
        if (const auto& listeners = Message(receiver, message); listeners.HasHandlers())
            listeners(payload);
        else
            Log::Warning(QString("%1 does not receive the message %2").arg(receiver, message));
    });
}

} // namespace zemko
