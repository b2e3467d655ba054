#pragma once

#include "services/host/http.h"

/// A document's fields in their wire form: {"name": {"integerValue": "7"}, ...}.
namespace zemko::services::DocumentFields {

/// Throws a 400 unless every value is a well-formed typed value.
void Check(const QJsonObject& fields);

/// Gives `stored` what `update` has at each path, creating parents; where `update` has nothing the
/// field is removed. A segment that is no identifier is quoted, as in "Stats.`7`".
QJsonObject ApplyMask(QJsonObject stored, const QJsonObject& update, const QStringList& fieldPaths);

} // namespace zemko::services::DocumentFields
