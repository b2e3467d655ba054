/*
 * Folds each dotted-path change into the changes already pending, so that the stored paths never
 * overlap.
 */
#include "framework/data/remote/pending_paths.h"

namespace zemko {
inline namespace remotedata {
namespace {

/// Like the database, it replaces a parent that is no map.
QVariant WithValue(const QVariant& parent, const QString& path, const QVariant& value) {
    QVariantMap fields = parent.toMap();
    QVariant& field = fields[path.section('.', 0, 0)];
    field = path.contains('.') ? WithValue(field, path.section('.', 1), value) : value;
    return fields;
}

} // namespace

void PendingPaths::Set(const QString& path, const QVariant& value) {
    // Looks for a pending path above this one, from the shortest up. With "a" pending as {c: 2},
    // setting "a.b" to 1 leaves one entry, "a" as {b: 1, c: 2}.
    for (qsizetype dot = path.indexOf('.'); dot >= 0; dot = path.indexOf('.', dot + 1)) {
        if (const auto above = values.find(path.left(dot)); above != values.end()) {
            *above = WithValue(*above, path.mid(dot + 1), value);
            return;
        }
    }
    // The dot keeps siblings: setting "a" drops "a.b" but not "ab".
    const QString prefix = path + '.';
    values.removeIf([&](DocumentFields::iterator entry) { return entry.key().startsWith(prefix); });
    values.insert(path, value);
}

void PendingPaths::Overlay(const PendingPaths& newer) {
    for (const auto& [path, value] : newer.values.asKeyValueRange())
        Set(path, value);
}

} // namespace remotedata
} // namespace zemko
