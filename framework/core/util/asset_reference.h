#pragma once

#include "platform/base/json.h"
#include "platform/engine/audio/audio.h"

#include <QImage>
#include <QQmlComponent>

#include <variant>

namespace zemko {

/// Names an asset that is loaded only when it is wanted: a picture, a sound or a JSON file by its
/// path below assets/, or a layout by its name. In JSON it is that text. Copies share what was
/// loaded.
class AssetReference {
public:
    using Asset = std::variant<std::monostate, QImage, AudioClipPtr, QJsonValue, QQmlComponent*>;

    AssetReference(QString name = {}) : name(std::move(name)) {}

    const QString& Name() const { return name; }
    bool IsEmpty() const { return name.isEmpty(); }
    bool IsLoaded() const { return loaded->index() != 0; }

    /// Finishes at once when it was loaded before. The task throws when the asset is missing or
    /// broken.
    static Task<Asset> Load(AssetReference reference);

private:
    QString name;
    std::shared_ptr<Asset> loaded = std::make_shared<Asset>();
};

template <>
struct Json::Codec<AssetReference> {
    static QJsonValue Write(const AssetReference& reference) { return reference.Name(); }
    static bool Read(const QJsonValue& json, AssetReference& reference, Reader& reader);
};

namespace AssetReferenceExt {

/// The asset as a layout, or none when it is of another kind.
Task<QQmlComponent*> GetOrLoadAsync(AssetReference reference);

/// The asset as one of AssetReference::Asset's kinds. The task throws when it is of another.
template <class T>
Task<T> GetOrLoadAsync(AssetReference reference) {
    const AssetReference::Asset asset = co_await AssetReference::Load(reference);
    if (!std::holds_alternative<T>(asset))
        throw Error("The asset " + reference.Name() + " is of another kind");
    co_return std::get<T>(asset);
}

} // namespace AssetReferenceExt
} // namespace zemko
