#pragma once

#include "framework/core/definitions/flexible_asset.h"
#include "framework/data/definitions/property_kinds.h"

/// The values that an item entry has for the properties of its kind. Each shares its id with the
/// property's definition.
namespace zemko {

struct StatDetail {
    StatDetail() = default;
    explicit StatDetail(QString name) : name(std::move(name)) {}
    explicit StatDetail(const StatDefinition& stat)
        : id(stat.id), name(stat.name), value(stat.initValue), distinct(stat.distinct) {}

    QString ToString() const { return name; }

    int id = 0;
    QString name;
    StatValue value;
    bool distinct = false;
};
BOOST_DESCRIBE_STRUCT(StatDetail, (), (id, name, value, distinct))

struct AttributeDetail {
    AttributeDetail() = default;
    explicit AttributeDetail(const AttributeDefinition& attribute)
        : id(attribute.id), name(attribute.name), value(attribute.initValue) {}

    int id = 0;
    QString name;
    AttributeValue value;
};
BOOST_DESCRIBE_STRUCT(AttributeDetail, (), (id, name, value))

struct ReferenceDetail {
    ReferenceDetail() = default;
    explicit ReferenceDetail(const ReferenceDefinition& ref)
        : id(ref.id), name(ref.name), itemDefinitionId(ref.itemDefinitionId) {}

    int id = 0;
    QString name;
    int itemDefinitionId = 0;
    /// The item entry that it points to.
    int referenceId = -1;
};
BOOST_DESCRIBE_STRUCT(ReferenceDetail, (), (id, name, itemDefinitionId, referenceId))

class AssetReferenceDetail {
public:
    AssetReferenceDetail() = default;
    explicit AssetReferenceDetail(const AssetReferenceDefinition& ref)
        : id(ref.id), name(ref.name), type(ref.type) {}

    /// Callers share one load.
    Task<> LoadAssetAsync() const { return load.Load(assetReference); }
    const AssetReference::Asset& Origin() const { return load.Origin(); }

    /// Empty unless it has been loaded and is a T.
    template <class T>
    T AssetAs() const {
        const T* asset = std::get_if<T>(&Origin());
        return asset ? *asset : T();
    }

    template <class T>
    Task<T> GetOrLoadAsync() const {
        return AssetReferenceExt::GetOrLoadAsync<T>(assetReference);
    }

    int id = 0;
    QString name;
    AssetType type = AssetType::Sprite;
    AssetReference assetReference;

private:
    SharedAssetLoad load;
};
BOOST_DESCRIBE_STRUCT(AssetReferenceDetail, (), (id, name, type, assetReference))

struct EnumDetail {
    EnumDetail() = default;
    /// Starts at the enum's first value.
    explicit EnumDetail(const EnumPropertyDefinition& property);

    int Id() const { return id; }
    const EnumDefinition* Definition() const;
    QString ToString() const { return name; }

    int id = 0;
    /// The chosen value.
    QString name;
    int definitionId = 0;
    bool distinct = false;
};
BOOST_DESCRIBE_STRUCT(EnumDetail, (), (id, name, definitionId, distinct))

/// A stat or enum value that tells one item of an entry from the others.
template <class Value>
struct DistinctValue {
    bool operator==(const DistinctValue&) const = default;

    int id = 0;
    Value value = 0;
    QString name = {};

    BOOST_DESCRIBE_CLASS(DistinctValue, (), (id, value, name), (), ())
};

using DistinctStat = DistinctValue<int>;
/// The value is the position of a name in the enum.
using DistinctEnum = DistinctValue<quint8>;

} // namespace zemko
