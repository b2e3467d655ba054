/*
 * Buys from the general store, the daily deals and the market stalls, and checks that the page and
 * the records behind it agree on stock, coins and items. Both tests restart midway to see that
 * purchases are kept. The second then moves the clock on by a day, which must bring deals that are
 * in stock again.
 */
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_inventory.h"
#include "framework/features/shops/user_shop.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

class ShopsJourney : public GalleryJourney {
protected:
    void SetUp() override {
        GalleryJourney::SetUp();
        OpenPage("Shops");
    }

    static double Coins() { return UserCurrency::Get("Coin")->Value(); }
    static int Tonics() {
        // An item that is not in the inventory is found as null and counts as 0.
        const auto tonic = UserInventory::Find(9511);
        return tonic ? tonic->Amount() : 0;
    }
};

TEST_F(ShopsJourney, AGiftIsTakenOnceAndWhatWasBoughtOutlivesARestart) {
    // There are no coins yet to pay for it; the 100 from the gift below make it affordable.
    EXPECT_FALSE(Find("generalStore/shopItem6432/buyButton")->isEnabled());
    EXPECT_TRUE(IsShown("generalStore/giftDot"));
    EXPECT_FALSE(IsShown("dailyDeals/giftDot"));
    Click("generalStore/shopItem6431/buyButton");
    EXPECT_FALSE(IsShown("generalStore/giftDot"));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Disappears("generalStore/shopItem6431"));
    EXPECT_EQ(TextOf("newsText"), "Bought Coin gift");
    EXPECT_EQ(TextOf("coinWallet/valueText"), "100");

    Click("generalStore/shopItem6432/buyButton");
    Click("generalStore/shopItem6432/buyButton");
    // Two tonics at 40 leave 100 - 80 = 20, too little for a third, so the button is disabled
    // again.
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Tonics(), 2);
    EXPECT_EQ(TextOf("generalStore/shopItem6432/price/priceText"), "40");
    EXPECT_FALSE(Find("generalStore/shopItem6432/buyButton")->isEnabled());
    Screenshot("shops");

    Restart();
    OpenPage("Shops");
    ASSERT_TRUE(Appears("generalStore/shopItem6432"));
    EXPECT_FALSE(IsShown("generalStore/shopItem6431"));
    // The gift is gone from the shop's own record, not just hidden on the page.
    EXPECT_EQ(UserShop::Ins().Find(6430)->FindShopItem(6431), nullptr);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Tonics(), 2);
    EXPECT_EQ(TextOf("generalStore/shopItem6433/stockText"), "1 left");
}

TEST_F(ShopsJourney, DailyDealsRotateAfterADayAndKeepTheirStockUntilThen) {
    ASSERT_TRUE(Appears("dailyDeals/refreshTime"));
    const std::vector<ShopItemPtr> deals = UserShop::Ins().FindShopItems(6410);
    ASSERT_EQ(deals.size(), 3u);
    // Both currencies are topped up, so the purchase does not hang on which one the first deal
    // costs.
    UserCurrency::Get("Diamond")->AddValue(100);
    UserCurrency::Get("Coin")->AddValue(1000);
    // The name is built from the deal's own id, so the test does not depend on which items the day
    // has brought.
    const QString first = QString("dailyDeals/shopItem%1").arg(deals[0]->DetailId());
    Click(first + "/buyButton");
    EXPECT_EQ(deals[0]->Quantity(), 0);
    EXPECT_TRUE(IsShown(first + "/outStockNode"));
    EXPECT_EQ(TextOf(first + "/stockText"), "Sold out");

    // A stall sells one item of each slot.
    const std::vector<ShopItemPtr> stalls = UserShop::Ins().FindShopItems(6420);
    ASSERT_EQ(stalls.size(), 3u);
    const double gems = UserCurrency::Get("Diamond")->Value();
    Click(QString("marketStalls/shopItem%1/buyButton").arg(stalls[1]->DetailId()));
    EXPECT_LT(UserCurrency::Get("Diamond")->Value(), gems);
    Screenshot("shops-market");

    Restart();
    OpenPage("Shops");
    ASSERT_TRUE(Appears(first + "/outStockNode"));
    // Moved only after the sold-out deal has been seen again, since the new day replaces it.
    Clock::Ins().SetNow(Clock::Ins().Now().addDays(1));
    ASSERT_TRUE(Eventually([&] { return UserShop::Ins().Find(6410)->LastSeconds() > 3600; }));
    // Asked for anew: the items in deals date from before the restart.
    for (const ShopItemPtr& deal : UserShop::Ins().FindShopItems(6410))
        EXPECT_NE(deal->Quantity(), 0);
}

} // namespace
} // namespace vela::test
