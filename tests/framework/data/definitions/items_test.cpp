/*
 * Tests the item table together with what hangs on it: definitions, unlock conditions, views,
 * random tables, filters and reward bundles. The fixture writes three settings tables, and the
 * tests look entries up by the ids given there. ItemAsset links entries to their definitions, and
 * rewards and draws in turn refer to entries by id, so a change to one id in the JSON can affect
 * several tests.
 */
#include "framework/core/scene/pool_system.h"
#include "framework/data/definitions/item_asset.h"
#include "framework/data/definitions/reward_detail.h"
#include "framework/data/definitions/unlock_content_asset.h"
#include "tests/support/engine_test.h"

namespace zemko::test {
namespace {

using testing::ElementsAre;

struct SwordCard : UIItemDetail {
    // Keeps the address, not a copy, so a test can tell whether the view was handed the very entry
    // of the table.
    void SetItemDetail(const ItemDetail& item) override { shown = &item; }

    const ItemDetail* shown = nullptr;
};

struct ItemTable : EngineTest {
    ItemTable() {
        qmlRegisterType<SwordCard>("ItemViews", 1, 0, "SwordCard");
        OverrideSettings("GameDefinitionAsset", R"({
            "currencies": [{"id": 30, "name": "Gold", "bigIcon": "gold.svg"}],
            "enums": [{"id": 40, "stringList": ["Common", "Rare"]}]})");
        OverrideSettings("ChestAsset", R"({"chests": [
            {"id": 50, "displayName": "Crate", "icon": "crate.svg", "keyIcon": "key.svg"}]})");
        // Some entries are broken on purpose: item 13 names a definition that does not exist,
        // tables 22 and 23 refer to each other, and 404 is nowhere defined.
        OverrideSettings("ItemAsset", R"({
            "definitions": [
                {"id": 1, "name": "Sword", "init": 2, "unlockedByProgress": true,
                 "uiTemplate": "SwordCard",
                 "stats": [{"id": 5, "name": "Speed", "type": "Float", "initValue": 1},
                           {"id": 6, "name": "Level", "initValue": 3, "distinct": true}],
                 "attributes": [{"id": 7, "type": "Sprite"}],
                 "enums": [{"id": 8, "definitionId": 40}]},
                {"id": 2, "name": "Gem"}],
            "items": [
                {"id": 11, "name": "Saber", "definitionId": 1, "icon": "saber.svg",
                 "unlockContentId": 9, "stats": [{"id": 5, "value": 2}],
                 "attributes": [{"id": 7, "value": "hilt.svg"}]},
                {"id": 12, "name": "Ruby", "definitionId": 2, "unlockContentId": 9},
                {"id": 13, "definitionId": 99}],
            "itemRandoms": [
                {"id": 21, "displayName": "Loot", "icon": "loot.svg",
                 "randoms": [{"contentId": 11, "weight": 30}, {"contentId": 12, "weight": 10}]},
                {"id": 22, "randoms": [{"type": "SubRandom", "contentId": 23}]},
                {"id": 23, "randoms": [{"type": "SubRandom", "contentId": 22},
                                       {"type": "SubRandom", "contentId": 404},
                                       {"contentId": 12}]}]})");
    }

    static ItemAsset& Table() { return ItemAsset::Ins(); }
};

TEST_F(ItemTable, EntriesAreFiledUnderTheirDefinition) {
    EXPECT_FALSE(Table().Find(13));
    EXPECT_THAT(Table().FindByDefinition("Gem"), ElementsAre(Table().Find(12)));
    EXPECT_TRUE(Table().FindByDefinition(99).empty());

    UnlockConditionDetail condition;
    condition.id = 9;
    // Items 11 and 12 both name unlock content 9, but only the definition of 11 is unlocked by
    // progress.
    EXPECT_THAT(Table().FindByUnlockCondition(condition), ElementsAre(Table().Find(11)));

    // Removing items has to clear the lookup by id and the one by unlock condition alike.
    Table().RemoveItemByDefinition(*Table().FindDefinition(1));
    EXPECT_FALSE(Table().Find(11));
    EXPECT_TRUE(Table().FindByUnlockCondition(condition).empty());
}

TEST_F(ItemTable, AnEntryTakesWhatItLeavesOutFromItsDefinition) {
    const ItemDetail& saber = *Table().Find(11);
    // The entry gives only the value 2 for this stat; the name comes from the definition. Stat 6
    // is missing from the entry and is taken over whole.
    EXPECT_TRUE(saber.Stat(5)->value == 2.0f);
    EXPECT_EQ(saber.Stat(5)->name, "Speed");
    EXPECT_TRUE(saber.Stat(6)->value == 3 && saber.Stat(6)->distinct);
    EXPECT_EQ(saber.Attr(7)->value.AsSprite().path, "hilt.svg");
    // The entry sets no value for this enum, so the first string of definition 40 is used.
    EXPECT_EQ(saber.EnumDetail(8)->name, "Common");

    // An item made from the definition alone starts with its initial values, so the speed is 1 and
    // not the 2 of the saber.
    const ItemDetail fresh(*saber.Definition());
    EXPECT_EQ(fresh.initAmount, 2);
    EXPECT_TRUE(fresh.Stat(5)->value == 1.0f);
}

TEST_F(ItemTable, AnEntrysViewIsHandedTheEntry) {
    QQuickItem* parent = Stage::Ins().Root();
    const ItemDetail* saber = Table().Find(11);
    const auto* card = dynamic_cast<SwordCard*>(saber->UIInstance().Instantiate(parent));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->shown, saber);
    // The definition of item 12 names no template, so there is nothing to create.
    EXPECT_FALSE(Table().Find(12)->UIInstance().Instantiate(parent));
}

TEST_F(ItemTable, ALoadedTemplateIsAvailableFromThePool) {
    const auto value =
        Json::Deserialize<AssetReferenceDetail>(R"({"assetReference": "SwordCard"})");
    Await(value.LoadAssetAsync());
    EXPECT_TRUE(value.AssetAs<QQmlComponent*>());
    // Asking for the wrong type gives an empty image and does not throw.
    EXPECT_TRUE(value.AssetAs<QImage>().isNull());

    // The template was loaded through the reference above, and the pool now finds it by name. The
    // guarded pointer becomes null when releasing the pool destroys the copy, which may take some
    // frames.
    const QPointer<QQuickItem> copy = PoolSystem::RequireObject(QString("SwordCard"));
    ASSERT_TRUE(copy);
    PoolSystem::ReleasePool(value.AssetAs<QQmlComponent*>());
    EXPECT_TRUE(Eventually([&] { return !copy; }));
}

TEST_F(ItemTable, DrawsFollowTheWeightsOfWhatIsAvailable) {
    const RandomDetail& loot = *Table().FindRandomDetail(21);
    int sabers = 0;
    for (int draw = 0; draw < 2000; ++draw)
        sabers += loot.DoRandom([](int) { return true; })->contentId == 11;
    // The weights are 30 and 10, so three quarters of 2000 draws are expected to be sabers. The
    // tolerance is about four standard deviations.
    EXPECT_NEAR(sabers, 1500, 80);
    // The filter leaves only entry 12, so its lower weight no longer matters.
    EXPECT_EQ(loot.DoRandom([](int id) { return id == 12; })->Item()->name, "Ruby");
    EXPECT_FALSE(loot.DoRandom([](int) { return false; }));
}

TEST_F(ItemTable, NestedDrawsSkipCyclesAndMissingTables) {
    const RandomDetail& outer = *Table().FindRandomDetail(22);
    // Table 22 leads to 23, which offers the way back to 22, a missing table and item 12. Only the
    // item can be drawn, and the repeats make a wrong branch likely to show.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(outer.DoRandom([](int) { return true; })->contentId, 12);
    EXPECT_FALSE(outer.DoRandom([](int) { return false; }));
}

TEST_F(ItemTable, TheLastFilterOfANameCounts) {
    ItemFilter filter;
    filter.AddStatFilter({"Level", CompareFunc::NotEqual, 3});
    // The level is 3, which the first filter would refuse and this one accepts, so the check below
    // passes only if this one has replaced it.
    filter.AddStatFilter({"Level", CompareFunc::LessThan, 4});
    const ItemDetail& saber = *Table().Find(11);
    EXPECT_TRUE(filter.GetStatFilter("Level").Satify(*saber.Stat(6)));
    // The filter holds a whole number and stat 5 is a float, so comparing them throws.
    EXPECT_THROW(filter.GetStatFilter("Level").Satify(*saber.Stat(5)), InvalidCastError);

    filter.RemoveStatFilter("Level");
    // After removal the lookup still returns a filter, but one that accepts nothing. Looking up an
    // enum filter that was never added throws instead.
    EXPECT_FALSE(filter.GetStatFilter("Level").Satify(*saber.Stat(6)));
    EXPECT_THROW(filter.GetEnumFilter(8), Error);
}

TEST_F(ItemTable, ABundleShowsItsRewardsInGrantOrder) {
    // The kinds are listed here in a different order from the one expected below, which is chests,
    // currencies, items, stats. Within a kind the order of the JSON is kept.
    const auto bundle = Json::Deserialize<RewardDetail>(R"({
        "stats": [{"displayName": "Fame", "value": 7, "icon": "fame.svg"}],
        "items": [{"contentId": 11}, {"type": "Random", "contentId": 21}, {"contentId": 404}],
        "currencies": [{"contentId": 30, "amount": 1500},
                       {"contentId": 30, "amount": [5, 10], "useRange": true, "icon": "own.svg"}],
        "chests": [{"contentId": 50}, {"contentId": 50, "useKey": true}]})");

    QStringList shown;
    for (const RewardObject& reward : bundle.rewards()) {
        shown.append(QStringList{reward.DisplayName(), reward.AmountString(), reward.Icon().path,
                                 reward.ViewTemplate().source.layout}
                         .join('|'));
    }
    // The chest opened with a key shows the key's icon, and an icon given in the reward wins over
    // that of the currency. The item with the unknown id keeps its place as an almost blank row.
    EXPECT_THAT(shown, ElementsAre("Crate|1|crate.svg|", "Crate|1|key.svg|", "Gold|1,500|gold.svg|",
                                   "Gold|5~10|own.svg|", "Saber|1|saber.svg|SwordCard",
                                   "Loot|1|loot.svg|", "|1||", "Fame|7|fame.svg|"));

    // The null is skipped and the chest moves ahead of the stat, although it was passed last.
    const RewardDetail sorted({&bundle.stats[0], nullptr, &bundle.chests[1]});
    EXPECT_TRUE(sorted.rewards().at(0).chest()->useKey);
    EXPECT_EQ(sorted.rewards().at(1).Amount(), 7);

    // Built from finished rewards, the bundle lists all eight, but its lists by kind stay empty.
    const RewardDetail display(bundle.rewards());
    EXPECT_EQ(display.rewards().size(), 8u);
    EXPECT_TRUE(display.currencies.empty());
}

} // namespace
} // namespace zemko::test
