#pragma once

#include "framework/core/definitions/lookup.h"
#include "framework/core/definitions/table_json.h"
#include "framework/core/singleton.h"
#include "framework/data/definitions/currency_definition.h"
#include "framework/data/definitions/reward_detail.h"

namespace zemko {

BOOST_DEFINE_ENUM_CLASS(GatchaDrawMethod, Table, Reward)

/// A prize that is drawn by weight.
struct BaseGatchaItemDetail : BaseData {
    using BaseData::BaseData;

    Sprite icon;
    int weight = 1000;
    float probability = 1;
    RewardDetail reward;
    bool isBigReward = false;
};
BOOST_DESCRIBE_STRUCT(BaseGatchaItemDetail, (BaseData),
                      (icon, weight, probability, reward, isBigReward))

struct SpinItemConfig : BaseGatchaItemDetail {
    using BaseGatchaItemDetail::BaseGatchaItemDetail;
};
BOOST_DESCRIBE_STRUCT(SpinItemConfig, (BaseGatchaItemDetail), ())

struct LuckyBoxConfig : BaseGatchaItemDetail {
    using BaseGatchaItemDetail::BaseGatchaItemDetail;
};
BOOST_DESCRIBE_STRUCT(LuckyBoxConfig, (BaseGatchaItemDetail), ())

/// A spin wheel.
struct SpinDetail : BaseData {
    using BaseData::BaseData;

    const SpinItemConfig* FindSpinItem(int itemId) const { return FindById(spinItems, itemId); }

    bool freePerDay = true;
    /// So many spins at once cost `cost * multiSpin * multiSpinDiscount`.
    int multiSpin = 5;
    float multiSpinDiscount = 0.8f;
    PriceConfig cost;
    std::vector<SpinItemConfig> spinItems;
    bool pointEnabled = false;
    Sprite pointIcon;
    std::vector<PointReward> pointRewards;
    GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;
};
BOOST_DESCRIBE_STRUCT(SpinDetail, (BaseData),
                      (freePerDay, multiSpin, multiSpinDiscount, cost, spinItems, pointEnabled,
                       pointIcon, pointRewards, drawMethod))

/// A board of nine boxes.
struct LuckyBoxesDetail : BaseData {
    using Boxes = std::array<LuckyBoxConfig, 9>;
    using BaseData::BaseData;

    /// "Box 1" to "Box 9", with those numbers as ids, so that a table need give neither.
    static Boxes NumberedBoxes();

    PriceConfig cost;
    Boxes boxes = NumberedBoxes();
    GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;
};
BOOST_DESCRIBE_STRUCT(LuckyBoxesDetail, (BaseData), (cost, boxes, drawMethod))

/// The spin wheels and lucky-box boards. An event's duration is in days.
struct GatchaAsset : SingletonScriptObject<GatchaAsset> {
    static constexpr auto kAssetName = "GatchaAsset";

    const SpinDetail* FindSpin(int spinId) const { return FindById(spins, spinId); }
    const LuckyBoxesDetail* FindNineBoxes(int id) const { return FindById(luckyBoxes, id); }

    int spinDuration = 4;
    std::vector<SpinDetail> spins;
    int luckyBoxDuration = 4;
    std::vector<LuckyBoxesDetail> luckyBoxes;
};
BOOST_DESCRIBE_STRUCT(GatchaAsset, (), (spinDuration, spins, luckyBoxDuration, luckyBoxes))

} // namespace zemko
