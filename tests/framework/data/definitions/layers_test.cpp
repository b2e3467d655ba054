/*
 * Checks how layers, which are variants of the definition tables picked by a user stat, are chosen
 * and then looked up from other tables. The fixture replaces five tables with small JSON documents
 * that refer to each other by number, and the tests read them through each table's Ins(). Some
 * lookups take a layer directly, others take its id, and the chest test goes the whole way from
 * the stat through the active layer to the content. The last two tests use the plain engine
 * fixture for the shop and lucky box tables.
 */
#include "framework/data/definitions/gatcha_asset.h"
#include "framework/data/definitions/layer_asset.h"
#include "framework/data/records/user_data.h"
#include "tests/support/engine_test.h"

namespace zemko::test {
namespace {

// Serves both as the id of the layer group and as the id of the user stat that selects a layer in
// it, so it must stay equal to the group numbers written in the JSON below.
constexpr int kVip = 2131416274;

struct Layers : EngineTest {
    Layers() {
        // Layer 3 requires 20 but is listed after layer 2, which requires 50; the test of reached
        // layers depends on that order. Layer 2 links to layer 1, and layer 3 links to 404, which
        // does not exist.
        OverrideSettings("LayerAsset", R"({
            "groups": [{"id": 2131416274}],
            "datas": [
                {"id": 1, "groupId": 2131416274, "requireValue": 5,
                 "battlePassLevels": [{"level": 1, "reward": {"name": "first"}}],
                 "iapPackageGroups": [{"groupId": 30, "name": "first"}],
                 "questGroups": [{"groupId": 20}],
                 "onlineRewards": [{"onlineRewardId": 40, "rewards": [{"id": 41}]}],
                 "chests": [{"chestId": 50, "content": {"items": [{}]}},
                            {"chestId": 51, "content": {"items": [{}]}}]},
                {"id": 2, "groupId": 2131416274, "requireValue": 50, "arenaLinkedLayer": 1,
                 "iapPackageGroups": [{"groupId": 30, "iapLinkedLayer": 1}]},
                {"id": 3, "groupId": 2131416274, "requireValue": 20, "arenaLinkedLayer": 404,
                 "battlePassLevels": [{"level": 1}],
                 "iapPackageGroups": [{"groupId": 30, "iapLinkedLayer": 404}]}]})");
        OverrideSettings("ArenaAsset", R"({"layerEnabled": true, "layerGroupId": 2131416274})");
        // Leaves out layerEnabled, unlike the tables around it, so that a test can find this one
        // switched off.
        OverrideSettings("QuestAsset", R"({"layerGroupId": 2131416274})");
        OverrideSettings("ChestAsset", R"({"layerEnabled": true, "layerGroupId": 2131416274,
            "chests": [{"id": 50, "layerEnabled": true}, {"id": 51}]})");
        // Both packages have the same productId, so a search for it has to choose between them.
        // Only 32 has a promotion product.
        OverrideSettings("IAPPackageAsset", R"({"layerEnabled": true, "layerGroupId": 2131416274,
            "groups": [{"id": 30}],
            "datas": [{"id": 31, "groupId": 30, "productId": "small",
                       "rewards": [{"id": 5, "currencies": [{"amount": 9}]}]},
                      {"id": 32, "groupId": 30, "productId": "small", "promotionProductId": "sale"}
            ]})");
    }

    static const LayerDetail* Layer(int id) { return LayerAsset::Ins().FindLayer(kVip, id); }
};

// The requirements in list order are 5, 50 and 20. A value of 60 reaches all three and gets layer
// 3 because it comes last, not layer 2 with the highest requirement; 4 reaches none and gives
// null.
TEST_F(Layers, TheLastListedLayerThatIsReachedApplies) {
    const std::pair<int, const LayerDetail*> cases[] = {
        {4, nullptr}, {5, Layer(1)}, {19, Layer(1)}, {20, Layer(3)}, {60, Layer(3)}};
    for (const auto& [value, layer] : cases)
        EXPECT_EQ(LayerAsset::Ins().FindLayerByRequireValue(kVip, value), layer) << value;
}

TEST_F(Layers, AChestThatOptsInFollowsTheUsersStat) {
    const ChestAsset& chests = ChestAsset::Ins();
    // Sets the stat and refreshes the active layer before it reads the chest, so each call depends
    // on its own arguments. The chests themselves list no items, so any item found must come from
    // a layer.
    const auto isOverridden = [&](int chestId, int vip) {
        UserData::SetStat(kVip, vip);
        LayerHelper::UpdateActiveLayer(kVip);
        return !chests.GetActualChestContent(*chests.Find(chestId)).items.empty();
    };
    EXPECT_TRUE(isOverridden(50, 5));
    // Layer 1 does have content for chest 51, but the chest itself lacks layerEnabled, and that
    // flag is needed besides the one on the table.
    EXPECT_FALSE(isOverridden(51, 5));
    EXPECT_FALSE(isOverridden(50, 4));
}

TEST_F(Layers, LinksAreFollowedAndBrokenOnesGiveNothing) {
    // Layer 2 has no battle pass levels of its own; the name comes from layer 1 through
    // arenaLinkedLayer.
    EXPECT_EQ(ArenaAsset::Ins().GetLevelLayer(Layer(2), 1)->reward.name, "first");
    // Layer 3 does list a level 1, yet its broken link yields null instead of falling back to that
    // level.
    EXPECT_FALSE(ArenaAsset::Ins().GetLevelLayer(Layer(3), 1));
    EXPECT_EQ(IAPPackageAsset::Ins().GetIAPGroupLayer(2, 30)->name, "first");
    EXPECT_FALSE(IAPPackageAsset::Ins().GetIAPGroupLayer(3, 30));

    EXPECT_TRUE(OnlineRewardAsset::Ins().FindReward(Layer(1), 40, 41));
    // A missing layer is an error here, while a broken link above is just an empty result.
    EXPECT_THROW(OnlineRewardAsset::Ins().FindReward(nullptr, 40, 41), Error);
}

TEST_F(Layers, ATableWithLayersOffIgnoresThem) {
    // Layer 1 lists quest group 20, so this lookup is empty only because the table has its layers
    // off. The flag is then changed on the loaded table and takes effect without a restart.
    EXPECT_FALSE(QuestAsset::Ins().GetQuestGroupLayer(1, 20));
    QuestAsset::Ins().layerEnabled = true;
    EXPECT_TRUE(QuestAsset::Ins().GetQuestGroupLayer(1, 20));
}

TEST_F(Layers, AnOverrideCopiesRewardsUnderNewIds) {
    const IAPPackageAsset& offers = IAPPackageAsset::Ins();
    const IAPPackageGroupLayer variant(*offers.FindGroup(30), offers.FindByGroup(30));
    const RewardDetail& copy = variant.packages.at(0).rewards.at(0);
    // The copy gets an id of its own but keeps the amount, and its package still points at
    // definition 31 itself.
    EXPECT_NE(copy.id, 5);
    EXPECT_EQ(copy.currencies.at(0).Amount(), 9);
    EXPECT_EQ(variant.packages[0].IAPPackage(), offers.Find(31));
}

TEST_F(Layers, AStoreProductFindsItsPackage) {
    // Package 32 sells this product too; the one listed first is returned.
    EXPECT_EQ(IAPPackageAsset::Ins().Find("small")->id, 31);
    EXPECT_EQ(IAPPackageAsset::Ins().Find("sale")->id, 32);
    EXPECT_FALSE(IAPPackageAsset::Ins().Find(""));
}

using FeatureTables = EngineTest;

TEST_F(FeatureTables, RemovingAShopTakesItsItemsAndDefinitionAlong) {
    ShopAsset& table = ShopAsset::Ins();
    const ShopDefinition& definition = table.shopDefinitions.emplace_back("Daily");
    const ShopDetail& shop = table.AddShop(ShopDetail(definition));
    ShopItemDetail item("Potion");
    // Ties the item to the shop. Without it the removal would have no reason to take the item
    // along.
    item.shopId = shop.id;
    // Only the number is kept, because the item no longer exists once the shop is removed.
    const int itemId = table.AddItem(item).id;
    EXPECT_EQ(table.FindShop(definition)->ToString(), "Daily");

    table.RemoveShop(shop);
    EXPECT_FALSE(table.FindItem(itemId) || table.FindShopDefinition("Daily"));
}

TEST_F(FeatureTables, ABoardAlwaysHasNineBoxes) {
    // One box is given and the others are filled in, so index 8 exists with the default weight of
    // 1000. The given box keeps its 5 and receives only the name it lacked.
    const auto board = Json::Deserialize<LuckyBoxesDetail>(R"({"boxes": [{"weight": 5}]})");
    EXPECT_EQ(board.boxes[0].weight, 5);
    EXPECT_EQ(board.boxes[0].name, "Box 1");
    EXPECT_EQ(board.boxes[8].weight, 1000);

    OverrideSettings("GatchaAsset",
                     R"({"luckyBoxes": [{"boxes": [{},{},{},{},{},{},{},{},{},{}]}]})");
    // Makes the next Ins() load the table again. The ten boxes are refused at that access, not cut
    // to nine, and the message gives the path of the list.
    Restart();
    EXPECT_THAT([] { GatchaAsset::Ins(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("luckyBoxes/0/boxes")));
}

} // namespace
} // namespace zemko::test
