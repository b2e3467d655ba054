/*
 * Grants currency and follows the flying units to the counters of the Rewards page. A counter
 * keeps its old text until the units land, so the tests wait for collectUnit to disappear before
 * they read the final balance.
 */
#include "framework/data/records/user_currency.h"
#include "framework/ui/collect/collecting_manager.h"
#include "framework/ui/screens/base_popup.h"
#include "tests/support/gallery/gallery_journey.h"

namespace vela::test {
namespace {

using namespace zemko;

class RewardsJourney : public GalleryJourney {
protected:
    void SetUp() override {
        GalleryJourney::SetUp();
        OpenPage("Rewards");
        Frames(2);
    }

    static void AddCoins(double amount) { UserCurrency::Get("Coin")->AddValue(amount); }
};

TEST_F(RewardsJourney, ARewardFliesToItsCounterAndEndsOnTheTrueBalance) {
    Click("offer/claimButton");
    EXPECT_EQ(TextOf("coinCounter"), "0");
    ASSERT_TRUE(Appears("collectUnit"));
    Screenshot("rewards-flying");

    ASSERT_TRUE(Disappears("collectUnit"));
    EXPECT_EQ(TextOf("coinCounter"), "250");
    EXPECT_EQ(TextOf("starCounter"), "10");
    EXPECT_TRUE(IsShown("offer/claimedNode"));

    Click("infoButton");
    EXPECT_TRUE(Appears("RewardTooltip"));
    Screenshot("rewards-granted");
}

TEST_F(RewardsJourney, OverlappingAndTinyGainsEndOnTheTrueBalanceToo) {
    AddCoins(500);
    // Short enough for the first gain to be still in flight when the second comes; together they
    // must end on 500 + 2.
    Advance(0.4);
    AddCoins(2);
    ASSERT_TRUE(Disappears("collectUnit"));
    EXPECT_EQ(TextOf("coinCounter"), "502");

    // Too small a gain to send a unit. The balance of 502.75 is shown rounded, as 503.
    AddCoins(0.75);
    EXPECT_FALSE(IsShown("collectUnit"));
    EXPECT_EQ(TextOf("coinCounter"), "503");
}

TEST_F(RewardsJourney, GainsWaitMergedBehindAQueuedPopup) {
    // As a second boot does.
    CollectingManager::Ins().Init();
    DefineLayout("Blocking", "import Vela.Ui; BasePopup {}");
    UIPopup* popup = BasePopup::Show("Blocking");
    AddCoins(30);
    AddCoins(5);
    Advance(1);
    EXPECT_FALSE(IsShown("collectUnit"));
    // Held back by the popup, the two gains have become one entry of 30 + 5.
    EXPECT_EQ(CollectingManager::Ins().FindCurrency(1002, false)->amount, 35);

    popup->Hide();
    // The order matters: before the flight begins, Disappears alone would already be true.
    EXPECT_TRUE(Appears("collectUnit") && Disappears("collectUnit"));
    EXPECT_EQ(TextOf("coinCounter"), "35");
}

} // namespace
} // namespace vela::test
