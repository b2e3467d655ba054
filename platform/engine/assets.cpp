/*
 * Finds the shipped files in the run's asset roots and builds each settings type in layers: its
 * base file, the additions from the roots' folders, and the run's overlay on top. Find() settles
 * which root supplies a name, for Url(), Read() and the settings alike. CheckSettings() parses the
 * files directly under GameAssets, then runs the registered loader of each type that the overlay
 * names, which leads back to detail::LoadSettings(). The roots and the overlay come from the
 * current Runtime, so one must exist first.
 */
#include "platform/engine/assets.h"

#include "platform/base/files.h"
#include "platform/engine/runtime.h"

#include <QDir>

namespace zemko::Assets {
namespace {

/// The largest of the program's sounds and pictures is a few MiB.
constexpr qint64 kMostAssetBytes = 64 * 1024 * 1024;

QString FindSettings(const QString& typeName) {
    return Find("GameAssets/" + typeName + ".json");
}

QJsonValue ParseFile(const QString& path) {
    try {
        return Json::Parse(Files::ReadChosen(path, Files::kMostTextBytes));
    } catch (const Json::ParseError& error) {
        throw Error(path + ": " + error.Message());
    }
}

/// Objects are merged, and lists extended; an entry whose id is in the list already is merged too.
QJsonValue Extend(const QJsonValue& base, const QJsonValue& addition) {
    if (base.isObject() && addition.isObject()) {
        QJsonObject object = base.toObject();
        // A key that the base lacks gives an undefined value, for which the inner call returns the
        // addition as it is.
        for (const QString& key : addition.toObject().keys())
            object.insert(key, Extend(object.value(key), addition[key]));
        return object;
    }
    if (!base.isArray() || !addition.isArray())
        return addition;
    QJsonArray list = base.toArray();
    for (const QJsonValue entry : addition.toArray()) {
        // Only numeric ids match; an entry with a text id or none is appended. So [{"id":1,"a":1}]
        // extended by [{"id":1,"b":2},{"id":2}] gives [{"id":1,"a":1,"b":2},{"id":2}].
        const auto same = std::find_if(list.begin(), list.end(), [&](const QJsonValue& other) {
            return entry["id"].isDouble() && other["id"] == entry["id"];
        });
        if (same == list.end())
            list.append(entry);
        else
            *same = Extend(*same, entry);
    }
    return list;
}

QJsonValue ParseWithAdditions(const QString& path, const QString& typeName) {
    QJsonValue settings = ParseFile(path);
    // The base comes from one root, but the additions from all of them. Later files are laid over
    // earlier ones, so the order of the roots matters.
    for (const QString& root : Runtime::Current().Options().assetRoots) {
        for (const QFileInfo& file :
             QDir(root + "/GameAssets/" + typeName).entryInfoList({"*.json"}))
            settings = Extend(settings, ParseFile(file.filePath()));
    }
    return settings;
}

} // namespace

QString Find(const QString& name) {
    // The first root that has the file wins.
    for (const QString& root : Runtime::Current().Options().assetRoots) {
        if (const QString path = root + '/' + name; QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QUrl Url(const QString& name) {
    const QString path = Find(name);
    // A resource path such as ":/assets/a.png" becomes "qrc:/assets/a.png".
    return path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);
}

QByteArray Read(const QString& name) {
    const QString path = Find(name);
    if (path.isEmpty())
        throw Error("There is no asset " + name);
    // The program's own, wherever it is installed, and whoever installed it.
    return Files::ReadChosen(path, kMostAssetBytes);
}

void CheckSettings() {
    const RuntimeOptions& options = Runtime::Current().Options();
    for (const QString& root : options.assetRoots) {
        for (const QFileInfo& file : QDir(root + "/GameAssets").entryInfoList({"*.json"}))
            ParseFile(file.filePath());
    }
    for (const QString& typeName : options.settings.keys()) {
        if (FindSettings(typeName).isEmpty())
            throw Error(QString("%1: there are no settings named \"%2\"")
                            .arg(options.settingsName, typeName));
        Runtime::Current().Get<SettingsTypes>().Load(typeName);
    }
}

void SettingsTypes::Load(const QString& typeName) const {
    // A type that was not added is passed over without an error.
    if (const auto load = loads.find(typeName); load != loads.end())
        load->second();
}

bool detail::LoadSettings(const QString& typeName, const SettingsReader& read,
                          const SettingsReader& check) {
    const RuntimeOptions& options = Runtime::Current().Options();
    const QString path = FindSettings(typeName);
    // Undefined when the overlay does not name the type. An explicit null is not undefined, and
    // still counts as an overlay.
    const QJsonValue overlay = options.settings.value(typeName);
    if (path.isEmpty() && overlay.isUndefined())
        return false;

    Json::Reader reader;
    // This fills the caller's settings before the problems are looked at, so they may be partly
    // changed when this throws.
    read(Json::Merge(path.isEmpty() ? QJsonValue() : ParseWithAdditions(path, typeName), overlay),
         reader);
    // What a person wrote is read strictly, where the shipped files are not.
    Json::Reader strict(true);
    if (!overlay.isUndefined())
        check(overlay, strict);
    if (!reader.Problems().isEmpty() || !strict.Problems().isEmpty()) {
        const QString source =
            overlay.isUndefined() ? path : options.settingsName + ": " + typeName;
        QStringList problems = strict.Problems();
        // Both readers see the overlay's values, so a problem that both report in the same words
        // is listed once.
        for (const QString& problem : reader.Problems())
            if (!problems.contains(problem))
                problems.append(problem);
        throw Error(source + ": " + problems.join("; "));
    }
    return true;
}

} // namespace zemko::Assets

namespace zemko::Json {

bool Codec<QColor>::Read(const QJsonValue& json, QColor& color, Reader& reader) {
    // Anything but text gives an empty string here, which is no valid colour and is rejected
    // below.
    const QColor read = QColor::fromString(json.toString());
    if (!read.isValid())
        return reader.Reject("expected a colour");
    color = read;
    return true;
}

bool Codec<QPointF>::Read(const QJsonValue& json, QPointF& point, Reader& reader) {
    // Read into a pair first, so that a failure leaves `point` as it was.
    std::pair<double, double> read;
    if (!reader.Read(json, read))
        return false;
    point = {read.first, read.second};
    return true;
}

} // namespace zemko::Json
