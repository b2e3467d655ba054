/*
 * Routes a reward to the tooltip handler for its kind. ShowReward finds the record behind the
 * reward's content id and passes it to the Show function of that kind, which goes through Dispatch
 * to the handler installed on the shared Tooltip service. Callers that already hold a record can
 * use the public Show functions directly.
 */
#include "framework/ui/rewards/tooltip.h"

#include "framework/data/definitions/chest_asset.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/item_asset.h"

namespace zemko {
namespace {

template <class Record>
void Dispatch(const Tooltip::Request<Record>& handler, QQuickItem* target, const Record* record,
              const char* whenMissing) {
    // The record is checked before the handler, so a missing record throws even when no handler is
    // installed.
    if (!record)
        throw Error(whenMissing);
    if (handler)
        handler(target, *record);
}

} // namespace

void Tooltip::ShowReward(const RewardObject& reward, QQuickItem* anchor) {
    const int id = reward.OriginReward() ? reward.OriginReward()->contentId : -1;
    // Filters out missing records before they reach Dispatch, so that here they are logged instead
    // of thrown. For an item with id 42 that is not found, the message ends in "can not find item
    // detail id 42". The id is -1 when the reward has no origin reward.
    const auto show = [&](auto operation, const auto* record, const char* kind,
                          const char* recordKind) {
        if (record)
            operation(anchor, record);
        else
            Log::Info(QString("Try Request show %1 tooltip but can not find %2 id %3")
                          .arg(kind, recordKind)
                          .arg(id));
    };
    // Random items have to be tested before items in general, or they would be looked up as plain
    // items.
    if (reward.currency())
        show(ShowCurrencyTooltip, GameDefinitionAsset::Ins().FindCurrency(id), "currency",
             "currency");
    else if (reward.item() && reward.item()->type == ItemRewardType::Random)
        show(ShowRandomItemTooltip, ItemAsset::Ins().FindRandomDetail(id), "random item",
             "random detail");
    else if (reward.item())
        show(ShowItemTooltip, ItemAsset::Ins().Find(id), "item", "item detail");
    else if (reward.chest())
        show(ShowChestTooltip, ChestAsset::Ins().Find(id), "chest", "chest detail");
}

// The type does not tell random items from plain ones, so either handler is enough for Item. A
// true result therefore does not promise a tooltip for a particular item.
bool Tooltip::HasHandlerFor(RewardType type) {
    const Tooltip& handlers = Ins();
    return (type == RewardType::Currency && handlers.requestCurrencyTooltip) ||
           (type == RewardType::Item &&
            (handlers.requestItemTooltip || handlers.requestRandomItemTooltip)) ||
           (type == RewardType::Chest && handlers.requestChestTooltip) ||
           (type == RewardType::Stat && handlers.requestStatTooltip);
}

void Tooltip::ShowChestTooltip(QQuickItem* target, const ChestDetail* chestDetail) {
    Dispatch(Ins().requestChestTooltip, target, chestDetail, "ShowChestTooltip null chest detail");
}

void Tooltip::ShowItemTooltip(QQuickItem* target, const ItemDetail* itemDetail) {
    Dispatch(Ins().requestItemTooltip, target, itemDetail, "ShowItemTooltip null item detail");
}

void Tooltip::ShowRandomItemTooltip(QQuickItem* target, const RandomDetail* randomDetail) {
    Dispatch(Ins().requestRandomItemTooltip, target, randomDetail,
             "ShowRandomItemTooltip null random detail");
}

void Tooltip::ShowCurrencyTooltip(QQuickItem* target, const CurrencyDefinition* currency) {
    Dispatch(Ins().requestCurrencyTooltip, target, currency, "ShowCurrencyTooltip null currency");
}

} // namespace zemko
