#pragma once

#include "platform/ports/cloud/cloud_documents.h"

/// The wire form of a document's fields: {"name": {"integerValue": "7"}, ...}.
namespace zemko::TypedValues {

/// Throws for a value of a type that cannot be stored.
QJsonObject Encode(const DocumentFields& fields);
DocumentFields Decode(const QJsonValue& fields);

/// The fields and the mask of a write that replaces the values at dotted paths. A path below
/// another one is laid over that one's value.
struct MaskedUpdate {
    explicit MaskedUpdate(const DocumentFields& valuesByPath);

    QJsonObject fields;
    QJsonArray fieldPaths;
};

} // namespace zemko::TypedValues
