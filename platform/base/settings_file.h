#pragma once

#include <QJsonObject>

namespace zemko {

/// Reads a file of settings that a person gives, {"<TypeName>": {...}}: a regular file of at most
/// 1 MiB, refused at once otherwise (a pipe would be waited on for ever, a device read without
/// end), and read with Json::ParseStrictly. Throws an Error that begins with the path.
QJsonObject ReadSettingsFile(const QString& path);

} // namespace zemko
