#pragma once

#include "framework/data/definitions/reward_detail.h"

namespace zemko {

struct ChestDetail;
struct CurrencyDefinition;
struct ItemDetail;
struct RandomDetail;
struct StatDetail;

/// Passes a request for a reward's tooltip to whichever screen has installed a handler for its
/// kind. Without one, nothing is shown.
class Tooltip : public Service<Tooltip> {
public:
    /// Takes the item to point at, and the record to describe.
    template <class Record>
    using Request = std::function<void(QQuickItem*, const Record&)>;

    /// An id that the tables lack is logged. A stat has no tooltip.
    static void ShowReward(const RewardObject& reward, QQuickItem* anchor);
    static bool HasHandlerFor(RewardType type);

    /// These throw for a missing record.
    static void ShowChestTooltip(QQuickItem* target, const ChestDetail* chestDetail);
    static void ShowItemTooltip(QQuickItem* target, const ItemDetail* itemDetail);
    static void ShowRandomItemTooltip(QQuickItem* target, const RandomDetail* randomDetail);

    Request<ChestDetail> requestChestTooltip;
    Request<ItemDetail> requestItemTooltip;
    Request<RandomDetail> requestRandomItemTooltip;
    Request<CurrencyDefinition> requestCurrencyTooltip;
    Request<StatDetail> requestStatTooltip;

private:
    static void ShowCurrencyTooltip(QQuickItem* target, const CurrencyDefinition* currency);
};

} // namespace zemko
