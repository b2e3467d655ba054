#pragma once

#include "platform/base/json.h"

#include <QColor>
#include <QPointF>
#include <QUrl>

#include <functional>
#include <map>

/// The files that ship with the app, named by their path below assets/.
namespace zemko::Assets {

/// The path to open, or the empty text when no asset folder has it.
QString Find(const QString& name);
/// The same as an address for QML; empty when missing.
QUrl Url(const QString& name);
/// Throws when it is missing.
QByteArray Read(const QString& name);

/// Checks that every settings file is JSON, that the overlay names only settings that exist, and
/// that what it lays over each of the run's SettingsTypes fits them. Throws an Error with the file
/// and the place.
void CheckSettings();

namespace detail {
using SettingsReader = std::function<void(const QJsonValue&, Json::Reader&)>;
/// `read` fills the settings; `check` reads the overlay alone, strictly, into settings of its own.
bool LoadSettings(const QString& typeName, const SettingsReader& read, const SettingsReader& check);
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

/// The settings types of a program, by name, so that CheckSettings() can read those that the
/// overlay names before the program writes anything. The run holds them
/// (`Runtime::Current().Get<Assets::SettingsTypes>()`), and the program adds them as it starts.
class SettingsTypes {
public:
    template <class T>
    void Add(const QString& typeName) {
        loads.insert_or_assign(typeName, [typeName] {
            T settings{};
            LoadSettings(typeName, settings);
        });
    }
    /// A type that names its asset, as a singleton does.
    template <class T>
    void Add() {
        Add<T>(T::kAssetName);
    }

    bool Has(const QString& typeName) const { return loads.contains(typeName); }
    /// Reads the settings named so, with the overlay, when they are among these.
    void Load(const QString& typeName) const;

private:
    std::map<QString, std::function<void()>> loads;
};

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
