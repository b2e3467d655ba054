#pragma once

#include "framework/core/scene/prefab.h"
#include "platform/engine/assets.h"

namespace zemko {

/// A picture, known by its path below assets/. The empty path is "none". In JSON it is that text.
struct Sprite {
    /// For QML; empty when there is no such picture.
    QUrl Url() const { return path.isEmpty() ? QUrl() : Assets::Url(path); }

    explicit operator bool() const { return !path.isEmpty(); }
    bool operator==(const Sprite&) const = default;

    QString path;
};

/// A view template, known by its layout's name. The empty name is "none". In JSON it is that text.
struct Template {
    operator Prefab() const { return layout; }
    explicit operator bool() const { return !layout.isEmpty(); }
    bool operator==(const Template&) const = default;

    QString layout;
};

namespace Json {

/// Writes a record as its only field.
template <class T, auto Field>
struct FieldCodec {
    static QJsonValue Write(const T& record) { return Json::Write(record.*Field); }
    static bool Read(const QJsonValue& json, T& record, Reader& reader) {
        return reader.Read(json, record.*Field);
    }
};

template <>
struct Codec<Sprite> : FieldCodec<Sprite, &Sprite::path> {};
template <>
struct Codec<Template> : FieldCodec<Template, &Template::layout> {};

} // namespace Json
} // namespace zemko
