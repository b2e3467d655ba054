#pragma once

#include "framework/core/definitions/table_json.h"
#include "framework/core/singleton.h"
#include "framework/data/definitions/item_detail.h"
#include "framework/data/definitions/random_detail.h"

namespace zemko {

struct UnlockConditionDetail;

/// Everything the user can own as an item. A look-up gives the first match, or none.
class ItemAsset : public SingletonScriptObject<ItemAsset> {
public:
    static constexpr auto kAssetName = "ItemAsset";

    using Items = std::vector<const ItemDetail*>;
    using Predicate = std::function<bool(const ItemDetail&)>;

    /// Files the entries under their definitions, and drops those that have none.
    void Init() override;

    const ItemDefinition* FindDefinition(int id) const { return FindById(definitions, id); }
    const ItemDefinition* FindDefinition(const QString& name) const {
        return FindByName(definitions, name);
    }
    const ItemDetail* Find(int id) const { return FindById(items, id); }
    const RandomDetail* FindRandomDetail(int id) const { return FindById(itemRandoms, id); }

    /// Empty for no definition.
    Items FindByDefinition(const ItemDefinition* definition, const Predicate& accepts = {}) const;
    Items FindByDefinition(int id) const { return FindByDefinition(FindDefinition(id)); }
    Items FindByDefinition(const QString& name, const Predicate& accepts = {}) const {
        return FindByDefinition(FindDefinition(name), accepts);
    }

    /// The entries whose `unlockContentId` is the condition's id, of kinds unlocked by progress.
    Items FindByUnlockCondition(const UnlockConditionDetail& condition) const;

    Items& GetOrCreateList(const ItemDefinition& definition) {
        return definitionItemsMap[&definition];
    }
    void RemoveItemByDefinition(const ItemDefinition& definition);
    /// Removes every entry.
    void Clear();

    std::vector<ItemDefinition> definitions;
    std::list<ItemDetail> items;
    std::vector<RandomDetail> itemRandoms;

private:
    OrderedMap<const ItemDefinition*, Items> definitionItemsMap;
};
BOOST_DESCRIBE_STRUCT(ItemAsset, (), (definitions, items, itemRandoms))

} // namespace zemko
