/*
 * Covers the in-app offers from the package table to the granted reward. UserStore holds the
 * packages' activation, stock and purchase counts, IAPManager matches delivered products to
 * packages and grants their rewards, and IAPTriggerController decides when a package is offered.
 * The fixture feeds them one small table plus matching stats, items and layers. Restart and clock
 * changes then show what is kept, what is renewed and what comes back from the cloud.
 */
#include "framework/data/definitions/layer_asset.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/monetization/purchases/iap_manager.h"
#include "framework/monetization/purchases/iap_trigger_controller.h"
#include "framework/monetization/purchases/purchased_products.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/data/records_test.h"
#include "tests/support/services/services_test.h"

namespace zemko::test {
namespace {

using testing::ElementsAre;

// Ids tie the parts together. Group 20 has five packages but a limit of 3, and 24 has showAlways,
// so it is in each draw. Package 12 is inactive on load and has two product ids. Trigger 1 depends
// on currency 1002 and trigger 2 on stat 70.
constexpr auto kTable = R"({
    "layerEnabled": true, "layerGroupId": 70,
    "groups": [
        {"id": 10, "sync": true},
        {"id": 20, "sync": true, "refreshConfig": {"enabled": true, "limit": {"type": "ByAmount", "value": 3}}}],
    "datas": [
        {"id": 11, "groupId": 10, "productId": "small", "quantity": 2,
         "rewards": [{"currencies": [{"contentId": 1002, "amount": 10}]}]},
        {"id": 12, "groupId": 10, "productId": "large", "promotionProductId": "large.promo",
         "activeOnLoad": false, "promotedOnActive": true,
         "rewards": [{"currencies": [{"contentId": 1002, "amount": 900}]}]},
        {"id": 13, "groupId": 10, "randomOnActive": true,
         "rewards": [{"items": [{"contentId": 60, "type": "Random"}]}]},
        {"id": 21, "groupId": 20}, {"id": 22, "groupId": 20}, {"id": 23, "groupId": 20},
        {"id": 24, "groupId": 20, "showAlways": true}, {"id": 25, "groupId": 20}],
    "triggers": [
        {"id": 1, "locationId": 5, "actions": [7], "frequences": 2, "nonTargetedPackageIds": [11],
         "conditions": [{"scope": "UserCurrency", "contentId": 1002, "compareType": "Greater", "value": 0}]},
        {"id": 2, "locationId": 6, "actions": [7], "userTargeted": true, "nonTargetedPackageIds": [11],
         "targetedContents": [{"userStats": [{"contentId": 70, "value": 3}], "contents": [12]}]}]})";

class OffersTest : public WithRecords<ServicesTest> {
protected:
    OffersTest() {
        UseProfile(R"({"authenticateUser": true, "storeRemoteData": true})");
        OverrideSettings("IAPPackageAsset", kTable);
        OverrideSettings("UserPropertyAsset", R"({"properties": {"stats": [{"id": 70}]}})");
        // Random reward 60 has the single entry 51, so the outcome of the draw is fixed.
        OverrideSettings("ItemAsset", R"({"definitions": [{"id": 50}],
            "items": [{"id": 51, "definitionId": 50}],
            "itemRandoms": [{"id": 60, "randoms": [{"contentId": 51}]}]})");
        // The layer gives package 24 a reward that the table itself does not have, which shows
        // whether the layer was applied.
        OverrideSettings("LayerAsset", R"({"groups": [{"id": 70}], "datas": [
            {"id": 71, "groupId": 70, "iapPackageGroups": [{"groupId": 20, "packages": [
                {"iapPackageId": 24, "rewards": [{"currencies": [{"contentId": 1004}]}]}]}]}]})");
    }

    static UserStore& Store() { return UserStore::Ins(); }
    static double Coins() { return UserCurrency::Get("Coin")->Value(); }

    // Hands a product to the manager as a store would on delivery, whether or not a purchase was
    // asked for.
    static PurchaseProcessingResult Deliver(const QString& productId) {
        return IAPManager::Ins().ProcessPurchase({{.definition = {productId, productId}}});
    }
};

/// Sells everything, and leaves the delivery to the test.
struct SilentStore : IStoreController, IAppleExtensions {
    // The promotional id large.promo is not listed, though the test later delivers it.
    std::vector<StoreProduct> Products() const override {
        return {{.definition = {"small", "small"}}, {.definition = {"large", "large"}}};
    }
    // Only notes the request, so the purchase stays open until the test calls Deliver.
    void InitiatePurchase(const StoreProduct& product) override { asked << product.definition.id; }
    bool IsSubscribed(const QString&) const override { return false; }
    void RestoreTransactions(RestoreHandler) override {}
    void RegisterPurchaseDeferredListener(ProductHandler) override {}
    void ShowInStorePromotions(const StoreProduct&) override {}
    void ContinuePromotionalPurchases() override {}

    QStringList asked;
};

struct OfferRecorder : IAPTriggerListener {
    void OnIAPTrigger(IAPPackageId packageId) override { offered << packageId; }

    QList<int> offered;
};

TEST_F(OffersTest, ALimitedGroupIsDrawnUnderItsLayerAndRenewedOnlyWhenDue) {
    // The layer has to be active before UpdateLogin draws the group, or package 24 would be drawn
    // without the layer's reward.
    LayerHelper::UpdateActiveLayer(70);
    Store().UpdateLogin();
    const auto drawn = Store().FindActiveInGroup(20);
    ASSERT_EQ(drawn.size(), 3);
    EXPECT_EQ(drawn[0]->DetailId(), 24);
    EXPECT_EQ(drawn[0]->RewardDetail().currencies.at(0).contentId, 1004);
    Store().UpdateBuyPackage(drawn[0]);

    // On the same day neither a restart nor another login check may redraw the group, so the
    // purchase count stays 1. A day later the draw is renewed and the count returns to 0.
    Restart();
    Store().UpdateNewDayLogin();
    EXPECT_EQ(Store().Find(24)->PurchaseCount(), 1);
    Clock::Ins().SetNow(Clock::Ins().Now().addDays(1));
    Store().UpdateNewDayLogin();
    EXPECT_EQ(Store().Find(24)->PurchaseCount(), 0);
    EXPECT_EQ(Store().FindActiveInGroup(20).size(), 3);
}

TEST_F(OffersTest, APromotionRunsOnceFromTheActivation) {
    EXPECT_FALSE(Store().Find(12)->Available());
    // Package 12 becomes available only through this activation, which also starts its promotion.
    EXPECT_EQ(Store().FindAndActive(12)->AvailableProductId(), "large.promo");
    // 300 * 60 = 18000 seconds later the promotion is over, and asking to activate the package
    // again must not start a new one.
    Clock::Ins().SetNow(Clock::Ins().Now().addSecs(300 * 60));
    EXPECT_EQ(Store().FindAndActive(12)->AvailableProductId(), "large");
}

TEST_F(OffersTest, ARandomItemIsResolvedAtOnceAndNeverDoubled) {
    // ASSERT_EQ returns from the function it stands in, so the lambda has to return void, and a
    // failure in it does not end the test itself.
    const auto expectResolved = [] {
        const auto items = Store().Find(13)->RewardDetail().items;
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].contentId, 51);
        EXPECT_EQ(items[0].type, ItemRewardType::Specific);
    };
    expectResolved();
    // Both a refresh and a reload run over rewards that are already resolved; neither may append a
    // second item 51.
    Store().Find(13)->RefreshRewards();
    Restart();
    expectResolved();
}

TEST_F(OffersTest, AnotherDeviceGetsTheStockAndTheTotalFromTheCloud) {
    LocalData::Register<UserStore>();
    const QString userId = SignInAnonymously();
    // Creates the updater before the document is fetched, so that the store takes part when the
    // data arrives.
    const auto join = [&] {
        Store().CreateRemoteUpdater();
        return FetchDocument(userId);
    };
    // Bought before the document is there: the purchase has to be sent afterwards, which shows as
    // the request TotalPurchase = 1.
    Store().UpdateBuyPackage(Store().Find(11));
    const auto document = join();
    EXPECT_EQ(document->Requests().value("TotalPurchase").toInt(), 1);
    Store().UpdateLogin();
    Store().UpdateBuyPackage(Store().Find(24));
    // Pushes the pending changes out and gives the service time to take them before the local copy
    // is dropped.
    RemoteDataManager::Update();
    Advance(1);

    // Dropping both the remote state and the local data leaves the same user on an empty device,
    // so the values below can come only from the cloud.
    RemoteDataManager::CleanUp();
    LocalData::DeleteAll();
    join();
    EXPECT_EQ(Store().TotalBuy(), 2);
    // The table starts package 11 with a quantity of 2, and one was bought.
    EXPECT_EQ(Store().Find(11)->Quantity(), 1);
    EXPECT_EQ(Store().Find(24)->PurchaseCount(), 1);
    EXPECT_GT(Store().FindGroup(20)->LastSeconds(), 0);
}

TEST_F(OffersTest, TheDeliveredProductDecidesWhatIsGranted) {
    SilentStore store;
    IAPManager& manager = IAPManager::Ins();
    // One object serves as both the controller and the Apple extensions.
    manager.OnInitialized(store, {.apple = &store});
    manager.DoPurchase(Store().Find(12));
    // Ignored, because the purchase of package 12 is still open; the store is asked for "large"
    // alone.
    manager.DoPurchase(Store().Find(11));
    EXPECT_THAT(store.asked, ElementsAre("large"));

    // "large" was asked for but "small" arrives, so package 11 is granted, with its 10 coins, and
    // the open purchase is cleared.
    EXPECT_EQ(Deliver("small"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(manager.PurchasedPackage(), nullptr);

    // An unknown product grants nothing and stays Pending, so that it is not confirmed to the
    // store.
    EXPECT_EQ(Deliver("unheard.of"), PurchaseProcessingResult::Pending);
    // The promotional id leads to the same package 12 as "large": 10 + 900 = 910 coins.
    EXPECT_EQ(Deliver("large.promo"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), 910);

    manager.UpdateSubscription("unheard.of", "small");
    EXPECT_TRUE(log.Contains("No product has id unheard.of"));
}

TEST_F(OffersTest, ATriggerWaitsForItsConditionsAndItsTargetAndFiresOnlySoOften) {
    IAPTriggerController& triggers = IAPTriggerController::Ins();
    OfferRecorder recorder;
    triggers.Init();
    triggers.RegisterListener(&recorder);
    // Enters location 5 before 6, which fixes the order of the offers expected below.
    const auto play = [&] {
        triggers.OnUserAction({7}, 1);
        triggers.OnUserAction({7}, 1);
        triggers.OnEnterLocation(5);
        triggers.OnEnterLocation(6);
    };
    // With no coins trigger 1 fails its condition, and with stat 70 unset trigger 2 finds no
    // target. Its nonTargetedPackageIds are not used as a fallback.
    play();
    EXPECT_TRUE(recorder.offered.isEmpty());

    UserCurrency::Get("Coin")->AddValue(1);
    UserData::SetStat(70, 3);
    play();
    // The second round adds nothing: each trigger has made its one offer by then.
    play();
    EXPECT_THAT(recorder.offered, ElementsAre(11, 12));
}

TEST_F(OffersTest, PurchasedProductsSurviveAnUnreadableList) {
    // The stored text is not valid JSON. Adding a product has to start a fresh list and save it,
    // so that it can be read after the restart.
    Preferences::Ins().SetString("zemkos-products", "[oops");
    PurchasedProducts::AddProduct("small");
    Restart();
    EXPECT_TRUE(PurchasedProducts::ExistProduct("small"));
    EXPECT_FALSE(PurchasedProducts::ExistProduct("large"));
}

} // namespace
} // namespace zemko::test
