/*
 * Converts, sets and stores a value whose single string holds a text, a sprite path or a layout
 * name. Conversions and setters check the type first through Require(), while the JSON codec
 * writes plain texts bare and wraps the other types in an object that names the type.
 */
#include "framework/data/definitions/attribute_value.h"

namespace zemko {

AttributeValue::operator QString() const {
    Require(AttributeType::String, "a string");
    return content;
}

AttributeValue::operator Sprite() const {
    Require(AttributeType::Sprite, "a sprite");
    return {content};
}

AttributeValue::operator Template() const {
    Require(AttributeType::Template, "a prefab");
    return {content};
}

AttributeValue AttributeValue::As(AttributeType wanted) const {
    // Works on a copy and skips Require(), so this is the way to change type without an exception.
    AttributeValue converted = *this;
    converted.type = wanted;
    return converted;
}

void AttributeValue::SetValue(const QString& text) {
    Require(AttributeType::String, "a string");
    content = text;
}

void AttributeValue::SetValue(const Sprite& sprite) {
    Require(AttributeType::Sprite, "a Sprite");
    content = sprite.path;
}

void AttributeValue::SetValue(const Template& view) {
    Require(AttributeType::Template, "a GameObject");
    content = view.layout;
}

void AttributeValue::Require(AttributeType wanted, const char* wantedName) const {
    if (type != wanted)
        throw InvalidCastError("AttributeValue", wantedName, EnumName(type));
}

QJsonValue Json::Codec<AttributeValue>::Write(const AttributeValue& value) {
    if (value.type == AttributeType::String)
        return value.content;
    return QJsonObject{{EnumName(value.type), value.content}};
}

bool Json::Codec<AttributeValue>::Read(const QJsonValue& json, AttributeValue& value,
                                       Reader& reader) {
    // Starts as a String, the type that a bare JSON text keeps.
    AttributeValue read;
    QJsonValue content = json;
    if (json.isObject()) {
        // The member's name is the type: {"Sprite": "a/b"} gives Sprite with content "a/b". With
        // several members, the first in sorted order counts.
        const QString typeName = json.toObject().keys().value(0);
        if (!reader.Read(typeName, read.type))
            return false;
        content = json[typeName];
    }
    if (!reader.Read(content, read.content))
        return false;
    // Assigned only after both reads succeed, so a failed read leaves `value` untouched.
    value = read;
    return true;
}

} // namespace zemko
