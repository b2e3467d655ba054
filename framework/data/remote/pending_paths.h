#pragma once

#include "platform/ports/cloud/cloud_documents.h"

namespace zemko {
inline namespace remotedata {

/// Changes to a document by dotted path. No path lies inside another, which the database would
/// refuse, and applying them all gives what applying each in its turn would have.
class PendingPaths {
public:
    /// Drops what is pending below `path`, or folds the value into a pending path above it.
    void Set(const QString& path, const QVariant& value);
    /// Takes the changes that were made after these.
    void Overlay(const PendingPaths& newer);

    const DocumentFields& Values() const { return values; }
    bool IsEmpty() const { return values.isEmpty(); }

private:
    DocumentFields values;
};

} // namespace remotedata
} // namespace zemko
