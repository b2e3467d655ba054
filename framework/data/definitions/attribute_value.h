#pragma once

#include "framework/core/definitions/asset_names.h"
#include "framework/data/definitions/stat_value.h"

namespace zemko {

BOOST_DEFINE_ENUM_CLASS(AttributeType, String, Sprite, Template)

/// A text, a picture or a view template. Its type is fixed when it is made: converting it to, or
/// setting it from, another type throws an InvalidCastError.
class AttributeValue {
public:
    AttributeValue() = default;
    AttributeValue(QString text) : content(std::move(text)) {}
    AttributeValue(const char* text) : content(text) {}
    AttributeValue(Sprite sprite) : type(AttributeType::Sprite), content(std::move(sprite.path)) {}
    AttributeValue(Template view)
        : type(AttributeType::Template), content(std::move(view.layout)) {}

    operator QString() const;
    operator Sprite() const;
    operator Template() const;

    AttributeType Type() const { return type; }

    /// Empty when the type differs.
    QString AsString() const { return ContentIf(AttributeType::String); }
    Sprite AsSprite() const { return {ContentIf(AttributeType::Sprite)}; }
    Template AsTemplate() const { return {ContentIf(AttributeType::Template)}; }

    /// The same text, path or name as a value of another type.
    AttributeValue As(AttributeType wanted) const;

    void SetValue(const QString& text);
    void SetValue(const Sprite& sprite);
    void SetValue(const Template& view);

    bool operator==(const AttributeValue&) const = default;

private:
    friend struct Json::Codec<AttributeValue>;

    QString ContentIf(AttributeType wanted) const { return type == wanted ? content : QString(); }
    void Require(AttributeType wanted, const char* wantedName) const;

    AttributeType type = AttributeType::String;
    QString content;
};

/// A text, {"Sprite": path} or {"Template": layout}.
template <>
struct Json::Codec<AttributeValue> {
    static QJsonValue Write(const AttributeValue& value);
    static bool Read(const QJsonValue& json, AttributeValue& value, Reader& reader);
};

} // namespace zemko
