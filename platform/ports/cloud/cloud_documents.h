#pragma once

#include "platform/base/json.h"
#include "platform/ports/cloud/cloud_app.h"

#include <QVariant>

namespace zemko {

/// A stored value is null (an invalid QVariant), a bool, a qint64, a double, a QString, a
/// QDateTime, a QVariantList or a QVariantMap.
using DocumentFields = QVariantMap;

struct CloudDocument {
    QString id;
    DocumentFields fields;
};

/// The cloud's document database, as the signed-in user. A path alternates collections and ids:
/// "Users/42" is a document and "Invite-Rewards/42/List" a collection. Calls reach the database in
/// the order they were made.
class CloudDocuments : public Port<CloudDocuments> {
public:
    /// None only when the document does not exist; a failed read throws.
    virtual Task<std::optional<DocumentFields>> Get(QString document) = 0;
    virtual Task<std::vector<CloudDocument>> List(QString collection) = 0;

    /// Creates the document, or replaces all of it.
    virtual Task<> Set(QString document, DocumentFields fields) = 0;
    /// Replaces the values at dotted paths such as "Shops.3.LayerId", creating their parents. The
    /// document must exist.
    virtual Task<> Update(QString document, DocumentFields valuesByPath) = 0;
    /// Makes a document with a new id, and returns the id.
    virtual Task<QString> Add(QString collection, DocumentFields fields) = 0;
    /// Deletes all of them, or none.
    virtual Task<> Delete(QStringList documents) = 0;
};

/// The stored form of a described record, container or plain value. Unlike JSON, it keeps times and
/// real numbers as what they are.
template <class T>
QVariant ToDocumentValue(const T& value) {
    if constexpr (std::same_as<T, QVariant> || std::same_as<T, QDateTime> ||
                  std::same_as<T, QString>) {
        return value;
    } else if constexpr (std::floating_point<T>) {
        return Json::Write(value).toDouble();
    } else if constexpr (Json::Record<T>) {
        QVariantMap fields;
        Json::ForEachField(value, [&](const QString& key, const auto& field) {
            fields.insert(key, ToDocumentValue(field));
        });
        return fields;
    } else if constexpr (requires { *value; }) {
        return value ? ToDocumentValue(*value) : QVariant();
    } else if constexpr (requires { value.begin()->second; }) {
        QVariantMap entries;
        for (const auto& [key, entry] : value)
            entries.insert(Json::Read<QString>(Json::Write(key)), ToDocumentValue(entry));
        return entries;
    } else if constexpr (requires { value.front(); }) {
        QVariantList elements;
        for (const auto& element : value)
            elements.append(ToDocumentValue(element));
        return elements;
    } else {
        return Json::Write(value).toVariant();
    }
}

/// Reads a stored value over `value`, as leniently as Json::ReadInto.
template <class T>
bool FromDocumentValue(const QVariant& stored, T& value) {
    return Json::ReadInto(QJsonValue::fromVariant(stored), value);
}

} // namespace zemko
