/*
 * Checks how a reward bundle is turned into currencies, items, chest keys and stats. Grant reads a
 * bundle from JSON, passes it to the consumer with a multiplier and returns the lines that were
 * granted. The tests then compare the user's records with amounts worked out by hand, including
 * those beyond a limit.
 */
#include "framework/data/rewards/reward_consumer.h"
#include "tests/support/data/records_test.h"

namespace zemko {
namespace {

using namespace testing;

class RewardConsumerTest : public test::RecordsTest {
protected:
    RewardConsumerTest() {
        // Item 12 holds at most 5. The random entry has item 11 as its only candidate, so its draw
        // has a certain outcome.
        OverrideSettings("ItemAsset", R"({"definitions": [{"id": 1, "name": "Gem"}],
            "items": [{"id": 11, "definitionId": 1}, {"id": 12, "definitionId": 1, "capacity": 5}],
            "itemRandoms": [{"id": 21, "randoms": [{"contentId": 11, "weight": 1}]}]})");
        OverrideSettings(
            "ChestAsset",
            R"({"chests": [{"id": 5, "content": {"currencies": [{"contentId": 1004, "amount": 7}]}}]})");
    }

    static const ConsumedRewards& Grant(const char* bundle, int multiply = 1) {
        return *RewardConsumer::ConsumeReward(Json::Deserialize<RewardDetail>(bundle), multiply);
    }
};

TEST_F(RewardConsumerTest, GrantsAndSavesEveryKindAndSkipsWhatIsMissing) {
    const ConsumedRewards& lines = Grant(R"({
        "chests": [{"contentId": 5}, {"contentId": 5, "useKey": true}, {"contentId": 404}],
        "currencies": [{"contentId": 404}, {"contentId": 1002, "amount": 50}],
        "items": [{"contentId": 11}, {"contentId": 21, "type": "Random"}, {"contentId": 12, "amount": 9},
                  {"contentId": 11, "probability": 0}],
        "stats": [{"contentId": 1329570905, "value": 3, "applyType": "Addition"}]})",
                                         2);
    // The opened chest, its key, the coins, three items and the stat make seven lines. The item
    // with probability 0 is left out silently; the two contents numbered 404 are left out too,
    // with one error each.
    EXPECT_THAT(lines.list, SizeIs(7));
    EXPECT_THAT(log.Errors(), SizeIs(2));

    // Only the grant's own save counts.
    LocalData::Ins().allowSave = false;
    Restart();
    EXPECT_EQ(UserCurrency::Get("Coin")->Value(), 100);
    // Chest 5 holds 7 of this currency, doubled by the multiplier of 2.
    EXPECT_EQ(UserCurrency::Get("Diamond")->Value(), 14);
    EXPECT_EQ(UserInventory::FindChestKey(5)->Amount(), 2);
    // Item 11 comes twice, once directly and once from the random entry, one unit each time, and 2
    // x 2 gives 4.
    EXPECT_EQ(UserInventory::Find(11)->Amount(), 4);
    // 9 x 2 would be 18, but the capacity stops it at 5.
    EXPECT_EQ(UserInventory::Find(12)->Amount(), 5);
    EXPECT_EQ(UserData::Stat("Premium"), 6);
}

TEST_F(RewardConsumerTest, HugeAmountsStopAtTheirLimits) {
    const char* huge = R"({"currencies": [{"contentId": 1002, "amount": 2000000000}],
                           "stats": [{"contentId": 1329570905, "value": 2000000000, "applyType": "Addition"}]})";
    // 2,000,000,000 x 1,000 is far beyond an int, so the product itself must be limited before it
    // is added.
    Grant(huge, 1000);
    // Adds to values that already stand at their limits; an unchecked sum would wrap round to a
    // negative number.
    Grant(huge);
    EXPECT_EQ(UserCurrency::Get("Coin")->Value(), 99'999'999);
    EXPECT_EQ(UserData::Stat("Premium"), INT_MAX);

    // The lower limit is 0, so a withdrawal larger than the balance empties it and leaves no debt.
    UserCurrency::Get("Coin")->AddValue(-1e12);
    EXPECT_EQ(UserCurrency::Get("Coin")->Value(), 0);
}

} // namespace
} // namespace zemko
