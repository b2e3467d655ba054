/*
 * Exercises the shop records: how a rotation picks items, when it is due, how stock runs out, and
 * what survives a restart, a changed table or a move to another device. One table feeds the tests,
 * and a few of them edit a copy and restart to load it. UpdateLogin() fills the rotating shops, so
 * tests that read those shops call it first, while shop 30 has its items without it. Restart()
 * keeps the saved records, whereas LocalData::DeleteAll() leaves the cloud document as the only
 * source.
 */
#include "framework/data/definitions/layer_asset.h"
#include "framework/features/shops/user_shop.h"
#include "tests/support/data/records_test.h"
#include "tests/support/services/services_test.h"

namespace zemko::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Each shop stands for one rule. Shop 10 rotates three places and has two rows of the same kind,
// shop 20 picks one row per slot, shop 30 drops what is sold out, and shop 40 has maxSlot 0, which
// sets no limit. A row without a quantity is unlimited and reads as -1.
constexpr auto kTable = R"({
    "groups": [
        {"id": 10, "sync": true, "refreshConfig": {"enabled": true, "maxSlot": 3, "period": 60}},
        {"id": 20, "type": "Slot", "refreshConfig": {"enabled": true, "period": 60}},
        {"id": 30, "sync": true, "removeItemOutStock": true},
        {"id": 40, "refreshConfig": {"enabled": true, "maxSlot": 0, "period": 60}}],
    "datas": [
        {"id": 11, "shopId": 10, "kind": "One", "quantity": 1},
        {"id": 12, "shopId": 10, "kind": "One", "quantity": 1},
        {"id": 13, "shopId": 10}, {"id": 14, "shopId": 10}, {"id": 15, "shopId": 10},
        {"id": 21, "shopId": 20, "slot": 2}, {"id": 22, "shopId": 20, "slot": 1},
        {"id": 23, "shopId": 20, "slot": 2},
        {"id": 31, "shopId": 30, "quantity": 1, "price": {"currencyId": 1002, "value": 0}},
        {"id": 32, "shopId": 30, "price": {"currencyId": 1002, "value": 0}},
        {"id": 33, "shopId": 30, "quantity": 2, "type": "Random", "contentId": 60},
        {"id": 41, "shopId": 40, "quantity": 4}, {"id": 42, "shopId": 40}]})";

class ShopsTest : public WithRecords<ServicesTest> {
protected:
    ShopsTest() {
        UseProfile(R"({"authenticateUser": true, "storeRemoteData": true})");
        OverrideSettings("ShopAsset", kTable);
        // The random pool 60 holds a single entry, so a draw from it gives 51 and can be compared
        // exactly.
        OverrideSettings("ItemAsset", R"({"definitions": [{"id": 50}],
            "items": [{"id": 51, "definitionId": 50}],
            "itemRandoms": [{"id": 60, "randoms": [{"contentId": 51}]}]})");
    }

    void OnRuntimeStarted() override {
        WithRecords::OnRuntimeStarted();
        LocalData::Register<UserShop>();
    }

    static UserShop& Shops() { return UserShop::Ins(); }
    static Shop& ShopOf(int id) { return *Shops().Find(id); }
    // Keeps the order in which the shop returns its items; several tests rely on positions, such
    // as the "One" item at index 0.
    static std::vector<int> ItemIds(int shopId) {
        std::vector<int> ids;
        for (const ShopItemPtr& item : Shops().FindShopItems(shopId))
            ids.push_back(item->DetailId());
        return ids;
    }
    // Dereferences both lookups, so the shop and the item must exist. Tests that expect a shop to
    // be gone compare Shops().Find() with nullptr instead.
    static ShopItem& Item(int shopId, int itemId) { return *ShopOf(shopId).FindShopItem(itemId); }

    void Rotate(int shopId) { Await(ShopOf(shopId).DoRefresh()); }
};

TEST_F(ShopsTest, ARotationDrawsByKindOrBySlot) {
    Shops().UpdateLogin();
    // The draw is random, so the rules are checked over several rounds and not against one fixed
    // result.
    for (int round = 0; round < 6; ++round) {
        Rotate(10);
        const std::vector<int> ids = ItemIds(10);
        ASSERT_EQ(ids.size(), 3u);
        // Rows 11 and 12 share the kind "One" and only one of them may appear. The other two
        // places go to the rows without a kind, 13 to 15.
        EXPECT_THAT(ids[0], testing::AnyOf(11, 12));
        EXPECT_THAT(std::vector(ids.begin() + 1, ids.end()),
                    testing::Each(testing::AllOf(testing::Ge(13), testing::Le(15))));

        Rotate(20);
        ASSERT_EQ(ItemIds(20).size(), 2u);
        // The pick for slot 2 comes before the one for slot 1, matching the order of rows 21 and
        // 22 in the table and not the slot numbers.
        EXPECT_THAT(ItemIds(20)[0], testing::AnyOf(21, 23));
        EXPECT_EQ(ItemIds(20)[1], 22);
    }
    EXPECT_THAT(ItemIds(40), ElementsAre(41, 42));
    EXPECT_EQ(Item(40, 41).Quantity(), 4);
    EXPECT_EQ(Item(40, 42).Quantity(), -1);
}

TEST_F(ShopsTest, RotatingShopsAreFilledAtTheFirstLoginAndRotateOnlyWhenDue) {
    Shops().UpdateLogin();
    EXPECT_EQ(ItemIds(10).size(), 3u);
    EXPECT_FALSE(ShopOf(10).CanRefresh());
    // Leaves a mark: the first item is 11 or 12, both with a stock of 1, so it drops to 0. A
    // second rotation at the next login would put it back to 1.
    ShopOf(10).FindShopItem(ItemIds(10)[0])->AddQuantity(-1);

    Restart();
    Shops().UpdateLogin();
    Frames();
    EXPECT_EQ(Item(10, ItemIds(10)[0]).Quantity(), 0);

    // The period of 60 is in minutes: 3595 seconds are just short of it, and 6 more pass it.
    Advance(60 * 60 - 5);
    EXPECT_FALSE(ShopOf(10).CanRefresh());
    Advance(6);
    ASSERT_TRUE(ShopOf(10).CanRefresh());
    int rotations = 0;
    Shops().OnShopRefresh.Add(nullptr, [&](Shop&) { ++rotations; });
    // The second call arrives while the first rotation is still under way and must not start
    // another, so the listener counts one.
    ShopOf(10).DoRefreshAsync(false);
    ShopOf(10).DoRefreshAsync(false);
    ASSERT_TRUE(Eventually([&] { return !ShopOf(10).Refreshing(); }));
    EXPECT_EQ(rotations, 1);
    // Whichever "One" item was drawn, it comes with fresh stock.
    EXPECT_EQ(Item(10, ItemIds(10)[0]).Quantity(), 1);
}

TEST_F(ShopsTest, ASoldOutItemLeavesItsShopForGoodWhileTheRestKeepTheirStock) {
    int updates = 0;
    QStringList notified;
    Shops().Subscribe(
        "30", nullptr, [&](BaseUserData&) { notified << "shop"; }, false);
    Shops().OnShopItemUpdated.Add(nullptr, [&](Shop&, ShopItem&) { ++updates; });
    EXPECT_THAT(ItemIds(30), ElementsAre(31, 32, 33));
    EXPECT_TRUE(ShopOf(30).HaveFreeItem());

    // Taking from an unlimited item changes nothing, so neither listener hears of it.
    Item(30, 32).AddQuantity(-1);
    EXPECT_EQ(Item(30, 32).Quantity(), -1);
    EXPECT_EQ(updates, 0);
    Item(30, 33).AddQuantity(-1);
    EXPECT_EQ(updates, 1);
    // The last unit removes the item itself. The shop notifies its subscribers, but no item update
    // is raised, so `updates` stays at 1.
    Item(30, 31).AddQuantity(-1);
    EXPECT_THAT(ItemIds(30), ElementsAre(32, 33));
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(notified, ElementsAre("shop", "shop"));
    // Only an unlimited free item is left.
    EXPECT_FALSE(ShopOf(30).HaveFreeItem());
    // A "Random" row resolves its contentId 60 to an item from that pool. The result is stored, as
    // the same 51 is read after the restart.
    EXPECT_EQ(Item(30, 33).ContentId(), 51);

    Restart();
    // Item 31 is still in the table, yet a load does not bring it back once it has sold out.
    EXPECT_THAT(ItemIds(30), ElementsAre(32, 33));
    EXPECT_EQ(Item(30, 33).Quantity(), 1);
    EXPECT_EQ(Item(30, 33).ContentId(), 51);
    Item(30, 33).AddQuantity(-1);
    EXPECT_THAT(ItemIds(30), ElementsAre(32));
    EXPECT_TRUE(Shops().dirty);
}

TEST_F(ShopsTest, ALoadFollowsTheTable) {
    Shops().UpdateLogin();
    // Stock 1 now differs from the table's 2, which shows later that the saved number wins.
    Item(30, 33).AddQuantity(-1);
    QJsonObject table = Json::Parse(kTable).toObject();
    QJsonArray groups = table["groups"].toArray();
    // Index 1 is shop 20, and index 9 below is item 32.
    groups.removeAt(1);
    QJsonArray items = table["datas"].toArray();
    items.removeAt(9);
    items.append(QJsonObject{{"id", 34}, {"shopId", 30}, {"quantity", 5}});
    table["groups"] = groups;
    table["datas"] = items;
    OverrideSettings("ShopAsset", table);

    Restart();
    EXPECT_EQ(Shops().Find(20), nullptr);
    // Item 34 is new to the table and joins with its full stock, item 33 keeps what was saved, and
    // item 32 goes with a log entry.
    EXPECT_THAT(ItemIds(30), ElementsAre(31, 33, 34));
    EXPECT_EQ(Item(30, 33).Quantity(), 1);
    EXPECT_EQ(Item(30, 34).Quantity(), 5);
    EXPECT_TRUE(log.Contains("Shop 30 drops item 32"));
}

TEST_F(ShopsTest, ALayeredShopDrawsFromItsLayerAndKeepsThoseItemsOverARestart) {
    QJsonObject table = Json::Parse(kTable).toObject();
    table["layerEnabled"] = true;
    table["layerGroupId"] = 70;
    QJsonArray groups = table["groups"].toArray();
    QJsonObject daily = groups[0].toObject();
    daily["layerEnabled"] = true;
    // Qt's JSON objects and arrays are values, so the edited shop has to be written back into the
    // array, and the array into the table.
    groups[0] = daily;
    table["groups"] = groups;
    OverrideSettings("ShopAsset", table);
    OverrideSettings("UserPropertyAsset", R"({"properties": {"stats": [{"id": 70}]}})");
    OverrideSettings("LayerAsset", R"({"groups": [{"id": 70}], "datas": [
        {"id": 71, "groupId": 70, "shops": [{"shopId": 10, "shopItems": [
            {"id": 16, "shopId": 10, "quantity": 2}, {"id": 17, "shopId": 10}]}]}]})");
    Restart();
    // The layer is chosen before the login fills the shop, because the layer decides which rows
    // can be drawn.
    LayerHelper::UpdateActiveLayer(70);
    Shops().UpdateLogin();
    for (int round = 0; round < 2; ++round) {
        Rotate(10);
        // Layer 71 offers just two rows for three places, so each rotation takes both, in either
        // order. Neither is in the shop table itself.
        EXPECT_THAT(ItemIds(10), testing::UnorderedElementsAre(16, 17));
        EXPECT_EQ(ShopOf(10).LayerId(), 71);
    }
    Item(10, 16).AddQuantity(-1);

    Restart();
    EXPECT_THAT(ItemIds(10), testing::UnorderedElementsAre(16, 17));
    EXPECT_EQ(Item(10, 16).Quantity(), 1);
    // Row 17 names no price, so 10 is the value an item has without one.
    EXPECT_EQ(Item(10, 17).Price().value, 10);
}

TEST_F(ShopsTest, AFailedDeadlineBringsTheOldItemsBack) {
    UseProfile(R"({"authenticateUser": true, "storeRemoteData": true, "syncDate": true})");
    Restart();
    UserData::SetUserId(SignInAnonymously());
    Shops().UpdateLogin();
    ASSERT_TRUE(Eventually([&] { return ItemIds(10).size() == 3; }));
    const std::vector<int> before = ItemIds(10);

    // With the services stopped the refresh cannot complete. The items held before it must return
    // in the same order, and the failure must be logged.
    Services().Stop();
    ShopOf(10).DoRefreshAsync(true);
    ASSERT_TRUE(Eventually([&] { return !ShopOf(10).Refreshing(); }));
    EXPECT_THAT(ItemIds(10), ElementsAreArray(before));
    EXPECT_FALSE(log.Errors().isEmpty());
}

TEST_F(ShopsTest, AnotherDeviceGetsTheShopsFromTheCloud) {
    const QString userId = SignInAnonymously();
    // Plays the part of a device joining: the updater is created first, then the user's document
    // is fetched.
    const auto join = [&] {
        Shops().CreateRemoteUpdater();
        return FetchDocument(userId);
    };
    Shops().UpdateLogin();
    const std::vector<int> daily = ItemIds(10);
    const auto document = join();
    EXPECT_THAT(document->Shops->at(30).ShopItems, testing::SizeIs(3));
    // Shop 20 does not sync, but a rotation writes it all the same.
    Rotate(20);
    EXPECT_TRUE(document->Shops->contains(20));
    EXPECT_FALSE(document->Shops->contains(40));

    RemoteDataManager::Update();
    Advance(1);

    Item(30, 33).AddQuantity(-1);
    // A change of stock is sent under the path of that one item, while the removal below sends the
    // whole shop with the items that remain.
    EXPECT_EQ(document->Requests().value("Shops.30.ShopItems.33").toMap()["Quantity"].toInt(), 1);
    Item(30, 31).AddQuantity(-1);
    EXPECT_THAT(document->Requests().value("Shops.30").toMap()["ShopItems"].toMap().keys(),
                ElementsAre("32", "33"));
    RemoteDataManager::Update();
    Advance(1);

    // Dropping the remote state and the local records turns this into a second device, which joins
    // with the same user id.
    RemoteDataManager::CleanUp();
    LocalData::DeleteAll();
    join();
    EXPECT_THAT(ItemIds(10), ElementsAreArray(daily));
    EXPECT_EQ(Item(30, 33).Quantity(), 1);
    EXPECT_GT(ShopOf(10).LastSeconds(), 0);
    // Shop 40 was not written to the document, so the second device does not have it.
    EXPECT_EQ(Shops().Find(40), nullptr);
}

} // namespace
} // namespace zemko::test
