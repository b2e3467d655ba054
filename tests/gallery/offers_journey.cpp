/*
 * Buys through the test purchase sheet and checks what each purchase grants, how offers run out or
 * end, and what survives a restart. The helpers tap a view's button and answer the sheet, after
 * which the tests read balances, the store's counts or the backend's own record of the user.
 * Moving the clock stands in for waiting, and a restart shows what was stored.
 */
#include "framework/data/records/user_currency.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/monetization/purchases/iap_manager.h"
#include "framework/monetization/purchases/views/ui_iap_package.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

constexpr auto kMonthly = "com.qxrt.velaai.month";
constexpr auto kYearly = "com.qxrt.velaai.year";

class OffersJourney : public GalleryJourney {
protected:
    void AnswerSheet(const QString& button) {
        Click("TestPurchaseSheet/" + button);
        ASSERT_TRUE(Disappears("TestPurchaseSheet"));
        // Two frames after the sheet has gone let the views catch up before the caller reads them.
        Frames(2);
    }

    void Buy(const QString& view) {
        Click(view + "/purchaseButton");
        AnswerSheet("buyButton");
    }

    // The deal is looked up again on each call, because a purchase can change which package stands
    // at a position.
    UIIAPPackage* Deal(int position) {
        Frames(2);
        return FindInTree<UIIAPPackage>(Find("dailyDeals")).at(position);
    }

    // Asks the backend directly with the current user's token, so the answer shows what the server
    // recorded and not what the app believes.
    QJsonValue BackendUser() {
        auto request = HttpRequest::Get(Addresses::Resolve("{local}/ai/getUserInfo"));
        request.SetHeader("authorization",
                          "Bearer " + Await(CloudAuth::Ins().IdToken(false)).toUtf8());
        return Json::Parse(Await(Fetch(request)).body)["data"];
    }

    static double Coins() { return UserCurrency::Get("Coin")->Value(); }
};

TEST_F(OffersJourney, TheFirstPurchaseIsDoubledAndACancelledOneGrantsNothing) {
    OpenPage("Offers");
    EXPECT_EQ(TextOf("coinPile/saleOffNode"), "30% off");
    Click("coinPile/purchaseButton");
    AnswerSheet("cancelButton");
    EXPECT_EQ(Coins(), 0);
    // A cancelled purchase must not use up the doubling.
    EXPECT_TRUE(IsShown("coinPile/x2Node"));

    Buy("coinPile");
    EXPECT_EQ(Coins(), 2000);
    EXPECT_FALSE(IsShown("coinPile/x2Node"));

    Restart();
    OpenPage("Offers");
    Buy("coinPile");
    // The first purchase gave 2 * 1000 and this one adds a plain 1000, so the used-up doubling was
    // remembered across the restart.
    EXPECT_EQ(Coins(), 3000);
}

TEST_F(OffersJourney, APromotionSellsItsOwnProductUntilItEnds) {
    OpenPage("Offers");
    EXPECT_EQ(TextOf("starterPack/oldPriceText"), "$4.99");
    Click("starterPack/purchaseButton");
    EXPECT_EQ(TextOf("productPrice"), "$1.99");

    // The clock jumps 301 minutes while the sheet is open, so the promotion ends in the middle of
    // the purchase. The buyer still gets its 500 coins, and the view falls back to the regular
    // pack at $4.99.
    Clock::Ins().SetNow(Clock::Ins().Now().addSecs(301 * 60));
    AnswerSheet("buyButton");
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(IsShown("starterPack/promotionNode"));
    EXPECT_EQ(TextOf("starterPack/titleText"), "Starter pack");
    EXPECT_EQ(TextOf("starterPack/purchaseButton"), "$4.99");
}

TEST_F(OffersJourney, SoldOutDealsSellNothingUntilTheNextDay) {
    OpenPage("Offers");
    for (int round = 0; round < 2; ++round) {
        Deal(0)->Purchase();
        AnswerSheet("buyButton");
    }
    // Two purchases sell out the first deal, which then gives up its place to the free one.
    ASSERT_TRUE(Deal(0)->InStorePackage()->Detail()->free);
    // Only the first call gets anything, the free package. The other two meet sold-out deals, so
    // the total is 2 + 1 = 3 and no sheet opens.
    for (const int position : {0, 0, 1})
        Deal(position)->Purchase();
    Frames(2);
    EXPECT_FALSE(IsShown("TestPurchaseSheet"));
    EXPECT_EQ(UserStore::Ins().TotalBuy(), 3);
    Screenshot("offers-sold-out");

    // The day changes before the restart, so the app starts into a new day with its limits
    // renewed.
    Clock::Ins().SetNow(Clock::Ins().Now().addDays(1));
    Restart();
    OpenPage("Offers");
    EXPECT_TRUE(TextAppears("2 left"));
    EXPECT_TRUE(UserStore::Ins().HaveFreePackage(8120));
}

TEST_F(OffersJourney, ASubscriptionReachesTheBackendOutlivesARestartAndCanBeChanged) {
    OpenPage("Purchases");
    Click("monthlyButton/purchaseButton");
    ASSERT_TRUE(Appears("TestPurchaseSheet"));
    Screenshot("test-store");
    AnswerSheet("buyButton");
    ASSERT_TRUE(TextAppears("Bought: Vela Monthly"));
    EXPECT_EQ(BackendUser()["tokenCredits"].toInt(), 6000);

    Restart();
    OpenPage("Purchases");
    EXPECT_TRUE(IAPManager::Ins().IsSubscribed(kMonthly));
    // The new product comes first and the one it replaces second.
    IAPManager::Ins().UpdateSubscription(kYearly, kMonthly);
    AnswerSheet("buyButton");
    ASSERT_TRUE(TextAppears("Bought: Vela Yearly"));
    EXPECT_FALSE(IAPManager::Ins().IsSubscribed(kMonthly));
    EXPECT_EQ(BackendUser()["subscriptionPlan"].toInt(), 2);
    // The transaction's id must stay out of the log.
    EXPECT_FALSE(log.Contains(IAPManager::Ins().GetProduct(kYearly)->transactionID));
}

TEST_F(OffersJourney, ASubscriptionThatTheBackendNeverHearsOfFails) {
    OpenPage("Purchases");
    // The test sheet still sells with the services stopped, but the backend cannot confirm, so the
    // purchase has to count as failed.
    Services().Stop();
    Buy("monthlyButton");
    EXPECT_TRUE(TextAppears("Not bought: PurchasingUnavailable"));
    EXPECT_FALSE(IAPManager::Ins().IsSubscribed(kMonthly));
}

TEST_F(OffersJourney, ARestoreCountsEveryPurchaseAndGrantsOnlyTheLastingOnes) {
    OverrideSettings("EngineSettings", R"({"platform": "Apple"})");
    // The restart makes the app start with the overridden platform.
    Restart();
    OpenPage("Purchases");
    for (const char* view : {"starterButton", "sailsButton", "monthlyButton"})
        Buy(view);
    ASSERT_TRUE(TextAppears("Bought: Vela Monthly"));

    Click("restoreButton");
    EXPECT_TRUE(TextAppears("Purchases restored: 2"));
    Screenshot("purchases-restored");
    // The restore raises package 8111 from one purchase to two, while 7003 stays at the one that
    // was bought.
    EXPECT_EQ(UserStore::Ins().Find(8111)->PurchaseCount(), 2);
    EXPECT_EQ(UserStore::Ins().Find(7003)->PurchaseCount(), 1);
}

TEST_F(OffersJourney, ATriggerShowsItsOfferAfterEnoughActions) {
    OpenPage("Purchases");
    for (int voyage = 0; voyage < 2; ++voyage) {
        // Checked at the start of each round, so one finished round is shown to be too few and the
        // second brings the offer.
        EXPECT_FALSE(IsShown("DemoOffer"));
        Click("finishVoyage");
        Click("enterHarbour");
    }
    ASSERT_TRUE(TextAppears("Captain's chest"));
    Screenshot("offer-trigger");
}

} // namespace
} // namespace vela::test
