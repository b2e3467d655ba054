/*
 * Resolves what a reward shows by looking up its contentId in the asset for its kind at each call,
 * so nothing is cached here. FieldOf takes the wanted member from the record found.
 */
#include "framework/data/definitions/rewards.h"

#include "framework/core/util/number_ext.h"
#include "framework/data/definitions/chest_asset.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/item_asset.h"
#include "framework/data/definitions/user_property_asset.h"

namespace zemko {

QString BaseReward::AmountString() const {
    if (useRange)
        return StringExt::Format("{0}~{1}", amount.min, amount.max);
    // Without useRange the text shows the lower bound alone.
    return NumberExt::ToShortString(amount.min, 6);
}

QString CurrencyReward::DisplayName() const {
    return FieldOf(GameDefinitionAsset::Ins().FindCurrency(contentId), &CurrencyDefinition::name);
}

Sprite CurrencyReward::ContentIcon() const {
    return FieldOf(GameDefinitionAsset::Ins().FindCurrency(contentId),
                   &CurrencyDefinition::bigIcon);
}

QString ItemReward::DisplayName() const {
    // The type decides whether contentId names a random-pick table or an item.
    if (type == ItemRewardType::Random)
        return FieldOf(ItemAsset::Ins().FindRandomDetail(contentId), &RandomDetail::displayName);
    return FieldOf(ItemAsset::Ins().Find(contentId), &ItemDetail::name);
}

ContentView ItemReward::ViewTemplate() const {
    const ItemDetail* item = ItemAsset::Ins().Find(contentId);
    // A random reward's contentId is a table id that might also match some item, so a found item
    // is not enough and the type is checked too.
    return item && type == ItemRewardType::Specific ? item->UIInstance() : ContentView();
}

bool ItemReward::RandomAbilityAdd() const {
    // Each call draws again, so one grant should ask once and keep the answer. A probability of
    // 0.25 succeeds for draws below 0.25.
    return SharedRandom().Unit() < probability;
}

Sprite ItemReward::ContentIcon() const {
    if (type == ItemRewardType::Random)
        return FieldOf(ItemAsset::Ins().FindRandomDetail(contentId), &RandomDetail::icon);
    return FieldOf(ItemAsset::Ins().Find(contentId), &ItemDetail::icon);
}

QString ChestReward::DisplayName() const {
    return FieldOf(ChestAsset::Ins().Find(contentId), &ChestDetail::displayName);
}

Sprite ChestReward::ContentIcon() const {
    return FieldOf(ChestAsset::Ins().Find(contentId),
                   useKey ? &ChestDetail::keyIcon : &ChestDetail::icon);
}

Sprite StatReward::ContentIcon() const {
    return FieldOf(UserPropertyAsset::Ins().FindStat(contentId), &StatDefinition::displayIcon);
}

} // namespace zemko
