/*
 * Turns a settings file into a JSON object: text that does not parse and a top level that is not
 * an object share one catch, which puts the path before the message.
 */
#include "platform/base/settings_file.h"

#include "platform/base/files.h"
#include "platform/base/json.h"

namespace zemko {
namespace {

/// No settings file needs more.
constexpr qsizetype kMostBytes = 1024 * 1024;

} // namespace

QJsonObject ReadSettingsFile(const QString& path) {
    const QByteArray text = Files::ReadChosen(path, kMostBytes);
    try {
        const QJsonValue settings = Json::ParseStrictly(text);
        if (!settings.isObject())
            throw Json::ParseError("expected an object with one member per settings type");
        return settings.toObject();
    } catch (const Json::ParseError& error) {
        throw Error(path + ": " + error.Message());
    }
}

} // namespace zemko
