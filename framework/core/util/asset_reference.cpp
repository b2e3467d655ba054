/*
 * Loads an asset by name, choosing the loader from the file suffix, and keeps the result in the
 * reference's `loaded` so that a later load can return it at once. In JSON a reference is just its
 * name.
 */
#include "framework/core/util/asset_reference.h"

#include "framework/core/util/texture_2d_ext.h"
#include "platform/engine/assets.h"
#include "platform/engine/scene/stage.h"

#include <QFileInfo>

namespace zemko {
namespace {

Task<AssetReference::Asset> LoadByKind(QString name) {
    const QString suffix = QFileInfo(name).suffix();
    // A name without a suffix is a component to compile: "Popup" goes this way, while "hero.png"
    // is read as bytes and decoded as a picture.
    if (suffix.isEmpty())
        co_return co_await Stage::Ins().CompileAsync(name);

    const QByteArray bytes = Assets::Read(name);
    if (suffix == "json")
        co_return Json::Parse(bytes);
    if (suffix == "wav" || suffix == "mp3" || suffix == "ogg")
        co_return co_await Audio::Ins().Decode(name, bytes);
    const QImage image = co_await Texture2DExt::Decode(bytes);
    if (image.isNull())
        throw Error("Cannot decode the picture " + name);
    co_return image;
}

} // namespace

// Taken by value, so that the coroutine owns its reference while it is suspended.
Task<AssetReference::Asset> AssetReference::Load(AssetReference reference) {
    if (!reference.IsLoaded())
        *reference.loaded = co_await LoadByKind(reference.name);
    co_return *reference.loaded;
}

bool Json::Codec<AssetReference>::Read(const QJsonValue& json, AssetReference& reference,
                                       Reader& reader) {
    QString name;
    if (!reader.Read(json, name))
        return false;
    reference = name;
    return true;
}

Task<QQmlComponent*> AssetReferenceExt::GetOrLoadAsync(AssetReference reference) {
    const AssetReference::Asset asset = co_await AssetReference::Load(std::move(reference));
    // An asset of another kind gives null, but a failed load still throws.
    co_return std::holds_alternative<QQmlComponent*>(asset) ? std::get<QQmlComponent*>(asset)
                                                            : nullptr;
}

} // namespace zemko
