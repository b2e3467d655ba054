/*
 * Spins the wheel and opens the lucky boxes, checking each balance against prices and configured
 * rewards. The wheel tests collect prizes from the stop event into won, so the expected balance is
 * the starting money less the prices plus won. The box test reads the rewards from the boxes
 * themselves.
 */
#include "framework/data/records/user_currency.h"
#include "framework/features/gacha/ui_lucky_boxes.h"
#include "framework/features/gacha/ui_spin.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

/// What the bundles of a run of spins or boxes add up to.
struct Prizes {
    void Add(const RewardDetail& reward) {
        // Content 1002 counts as coins and any other id as gems, so the sums hold only for bundles
        // of those two currencies. The minimum is taken as the amount, which matches the grant
        // where the amount is fixed.
        for (const CurrencyReward& line : reward.currencies)
            (line.contentId == 1002 ? coins : gems) += line.amount.min;
    }

    double coins = 0;
    double gems = 0;
};

class GachaJourney : public GalleryJourney {
protected:
    static double Coins() { return UserCurrency::Get(1002)->Value(); }
    static double Gems() { return UserCurrency::Get(1004)->Value(); }

    // Call this once for each opened page. A second call on the same wheel would subscribe again
    // and count each prize twice.
    UISpin* Wheel() {
        auto* wheel = Find<UISpin>("UISpin");
        wheel->onSpinStop.Add(wheel, [this](UISpinItem& slot) { won.Add(slot.Config().reward); });
        return wheel;
    }

    Prizes won;
};

TEST_F(GachaJourney, SpinsArePaidAtOnceAndGrantedOnceWhenTheWheelStops) {
    OpenPage("Gacha");
    Click("addCoins");
    UISpin* wheel = Wheel();
    ASSERT_FALSE(wheel->FreeSpin());
    EXPECT_TRUE(IsShown("UISpin/multiSpinButton"));
    EXPECT_EQ(TextOf("multiSpinPrice/priceText"), "200");

    Click("UISpin/spinButton");
    // The balance was 0 and addCoins gave 500, so 500 - 50 = 450 straight after the tap, before
    // any prize.
    EXPECT_EQ(Coins(), 450);
    EXPECT_FALSE(IsShown("UISpin/spinButton"));
    ASSERT_TRUE(Eventually([&] { return !wheel->property("spining").toBool(); }));
    EXPECT_EQ(Coins(), 450 + won.coins);
    EXPECT_EQ(Gems(), won.gems);
    EXPECT_EQ(UserGatcha::Ins().Spin()->Point(), 1);
    Screenshot("gallery-gacha-wheel");

    // Five spins for the price of four, each granting its own slot.
    Click("UISpin/multiSpinButton");
    // 450 - 4 * 50 = 250, while won still holds only the first prize. The points below count all
    // five spins: 1 + 5 = 6.
    EXPECT_EQ(Coins(), 250 + won.coins);
    ASSERT_TRUE(Appears("UISpin/spinButton"));
    EXPECT_EQ(UserGatcha::Ins().Spin()->Point(), 6);
    EXPECT_EQ(Coins(), 250 + won.coins);
    EXPECT_EQ(Gems(), won.gems);

    // A page closed during the turn grants at once what was paid.
    Click("UISpin/spinButton");
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Appears("Gallery/index"));
    // 250 - 50 = 200. For a coin prize this holds only if the stop event still fires as the page
    // closes, since won must include it.
    EXPECT_EQ(Coins(), 200 + won.coins);
    EXPECT_EQ(UserGatcha::Ins().Spin()->Point(), 7);

    // So does an app that goes to the background or quits during the turn, and all is kept.
    OpenPage("Gacha");
    // The reopened page has a new wheel, which needs its own listener.
    UISpin* again = Wheel();
    Click("UISpin/spinButton");
    Runtime::Current().SetPaused(true);
    // Read with no wait, because pausing has to end the turn itself.
    EXPECT_FALSE(again->property("spining").toBool());
    EXPECT_EQ(Coins(), 150 + won.coins);
    Runtime::Current().SetPaused(false);
    Click("UISpin/spinButton");
    EXPECT_EQ(Coins(), 100 + won.coins);
    Restart();
    WaitForGallery();
    // The same sum as before the restart, but won has grown by the prize of the turn that was cut
    // short.
    EXPECT_EQ(Coins(), 100 + won.coins);
    EXPECT_EQ(Gems(), won.gems);
    EXPECT_EQ(UserGatcha::Ins().Spin()->Point(), 9);
}

TEST_F(GachaJourney, TheFreeSpinCostsNothingAndPointRewardsAreClaimedOnce) {
    OpenPage("Gacha");
    Click("nextDay");
    UISpin* wheel = Wheel();
    ASSERT_TRUE(Eventually([&] { return wheel->FreeSpin(); }));
    EXPECT_EQ(TextOf("spinPrice/priceText"), "Free");
    EXPECT_FALSE(IsShown("UISpin/multiSpinButton"));
    Screenshot("gallery-gacha-free");

    Click("UISpin/spinButton");
    ASSERT_TRUE(Appears("UISpin/spinButton"));
    EXPECT_FALSE(wheel->FreeSpin());
    EXPECT_EQ(Coins(), won.coins);
    EXPECT_EQ(TextOf("spinPrice/priceText"), "50");

    Click("addCoins");
    Click("UISpin/spinButton");
    ASSERT_TRUE(Appears("UISpin/spinButton"));
    Click("UISpin/spinButton");
    ASSERT_TRUE(Appears("UISpin/spinButton"));
    // One free and two paid spins make 3 points, so a free spin counts as well.
    EXPECT_EQ(UserGatcha::Ins().Spin()->Point(), 3);
    // Gems are read after the spins, so that prizes won there do not blur the 2 gems of the point
    // reward.
    const double gems = Gems();
    Click("pointReward3");
    EXPECT_EQ(Gems(), gems + 2);
    EXPECT_FALSE(Find("pointReward3")->isEnabled());
    EXPECT_FALSE(UserGatcha::Ins().Spin()->CanClaim(3));
}

TEST_F(GachaJourney, EveryBoxIsPaidAndGrantedOnceAndAnEmptyBoardTakesNothing) {
    OpenPage("Gacha");
    Click("nextPeriod");
    ASSERT_TRUE(Appears("UILuckyBoxes"));
    Click("addCoins");
    Screenshot("gallery-gacha-boxes");

    const auto boxes = FindInTree<UILuckyBox>(Find("UILuckyBoxes"));
    ASSERT_EQ(boxes.size(), 9u);
    Prizes opened;
    for (UILuckyBox* box : boxes) {
        // Balances are read afresh for each box, so a wrong charge or grant shows at the box that
        // caused it.
        const double coins = Coins();
        const double gems = Gems();
        Click(box);
        ASSERT_TRUE(box->LuckyBox()->Opened());
        Prizes prize;
        prize.Add(box->LuckyBox()->Config()->reward);
        EXPECT_EQ(Coins(), coins - 40 + prize.coins);
        EXPECT_EQ(Gems(), gems + prize.gems);
        opened.Add(box->LuckyBox()->Config()->reward);
    }
    EXPECT_EQ(Coins(), 500 - 9 * 40 + opened.coins);
    EXPECT_EQ(Gems(), opened.gems);
    Screenshot("gallery-gacha-boxes-open");

    // Opened boxes stay open, and tapping one again takes nothing.
    boxes.front()->Open();
    EXPECT_EQ(Coins(), 500 - 9 * 40 + opened.coins);
    Restart();
    WaitForGallery();
    EXPECT_FALSE(UserGatcha::Ins().LuckyBoxes()->HasClosedBox());
    EXPECT_EQ(Gems(), opened.gems);
}

} // namespace
} // namespace vela::test
