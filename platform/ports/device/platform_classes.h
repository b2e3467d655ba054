#pragma once

#include "platform/base/event.h"
#include "platform/engine/runtime.h"

#include <QVariant>

#include <map>

namespace zemko {

/// The bridge to classes of the phone's own runtime. The app calls their static methods by name,
/// and they answer with text messages to named receivers. The platform registers what it has.
class PlatformClasses : public Service<PlatformClasses> {
public:
    using Method = std::function<QVariant(const QVariantList& arguments)>;

    /// Throws when there is no such method, and passes on what the method throws.
    QVariant CallStatic(const QString& className, const QString& method,
                        const QVariantList& arguments = {});
    /// The app listens here for one message to the receiver of that name.
    Event<const QString&>& Message(const QString& receiver, const QString& message);

    /// Adds a method, or replaces it.
    void Register(const QString& className, const QString& method, Method body);
    /// Delivers an answer in the next frame. One that nobody listens for is logged.
    void SendMessage(const QString& receiver, const QString& message, const QString& payload = {});

private:
    using Address = std::pair<QString, QString>;

    std::map<Address, Method> methods;
    std::map<Address, Event<const QString&>> messages;
};

} // namespace zemko
