#pragma once

#include "platform/base/json.h"

#include <QColor>
#include <QPointF>
#include <QUrl>

/// The files that ship with the app, named by their path below assets/.
namespace zemko::Assets {

/// The path to open, or the empty text when no asset folder has it.
QString Find(const QString& name);
/// The same as an address for QML; empty when missing.
QUrl Url(const QString& name);
/// Throws when it is missing.
QByteArray Read(const QString& name);

/// Checks that every settings file is JSON, that the overlay names only settings that exist, and
/// that what it lays over the settings of each registered type fits them. Throws an Error with
/// the file and the place.
void CheckSettings();

namespace detail {
using SettingsReader = std::function<void(const QJsonValue&, Json::Reader&)>;
/// `read` fills the settings; `check` reads the overlay alone, strictly, into settings of its own.
bool LoadSettings(const QString& typeName, const SettingsReader& read, const SettingsReader& check);
bool RegisterSettings(const QString& typeName, std::function<void()> load);
} // namespace detail

/// Fills `settings` from GameAssets/<typeName>.json, extended by the files in
/// GameAssets/<typeName>/ of every asset folder, with the run's overlay laid over it. False when
/// there is no such asset. A value that does not fit its field, or a member of the overlay that no
/// field takes, throws, with the file and the place.
template <class T>
bool LoadSettings(const QString& typeName, T& settings) {
    return detail::LoadSettings(
        typeName,
        [&](const QJsonValue& json, Json::Reader& reader) { reader.Read(json, settings); },
        [](const QJsonValue& json, Json::Reader& reader) {
            T own{};
            reader.Read(json, own);
        });
}

/// Has CheckSettings() read the settings of type T when the overlay names them, so that a mistake
/// in them stops the program before it writes anything. For a namespace-scope constant.
template <class T>
bool RegisterSettings(const QString& typeName) {
    return detail::RegisterSettings(typeName, [typeName] {
        T settings{};
        LoadSettings(typeName, settings);
    });
}

} // namespace zemko::Assets

namespace zemko::Json {

/// "#RRGGBB" or "#AARRGGBB", as in QML.
template <>
struct Codec<QColor> {
    static QJsonValue Write(const QColor& color) { return color.name(QColor::HexArgb); }
    static bool Read(const QJsonValue& json, QColor& color, Reader& reader);
};

/// [x, y]
template <>
struct Codec<QPointF> {
    static QJsonValue Write(const QPointF& point) { return QJsonArray{point.x(), point.y()}; }
    static bool Read(const QJsonValue& json, QPointF& point, Reader& reader);
};

} // namespace zemko::Json
