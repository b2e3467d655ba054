/*
 * Reads a JSON resource once, at registration, and gives each action named there, under GET or
 * POST, a handler that returns its stored value.
 */
#include "platform/base/files.h"
#include "services/ai/backend.h"

namespace zemko::services {

/// The building game's actions, each with a fixed answer.
void AddRetiredActions(Backend& backend) {
    const QJsonValue answers = Json::Parse(Files::Read(":/services/retired.json"));
    for (const auto& [method, add] :
         {std::pair("GET", &Backend::Get), std::pair("POST", &Backend::Post)}) {
        // A method that the resource lacks gives an empty object and registers nothing.
        const QJsonObject actions = answers[method].toObject();
        for (const QString& name : actions.keys())
            (backend.*add)(name, [data = actions[name]](const Call&) { return Data(data); });
    }
}

} // namespace zemko::services
