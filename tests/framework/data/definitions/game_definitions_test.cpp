/*
 * Tests the rules of the game definitions: default lists, currency exchange, price scaling,
 * matching of actions and comparisons. Definitions are built directly or read from short JSON, and
 * the tests need no scene. The exact figures matter, because exchanges and prices round
 * differently.
 */
#include "framework/data/definitions/game_definition_asset.h"
#include "tests/support/engine_test.h"

namespace zemko::test {
namespace {

using GameDefinitions = EngineTest;

TEST_F(GameDefinitions, OnlyEmptyListsAreSeeded) {
    GameDefinitionAsset table;
    table.currencies.emplace_back("Gold");
    table.Init();
    // The second call must add nothing, since the lists filled by the first are no longer empty.
    table.Init();

    EXPECT_EQ(table.currencies.size(), 1u);
    EXPECT_EQ(table.features.size(), 4u);
    EXPECT_EQ(table.actions.size(), 5u);
    EXPECT_EQ(table.FindAction(ActionDefinition::OpenChestAction(3).id)->paramTypes[0],
              ActionParamType::Chest);
}

TEST_F(GameDefinitions, ExchangesRoundUp) {
    GameDefinitionAsset table;
    table.currencyExchanges = {
        {.srcCurrency = 1, .destCurrency = 2, .srcValue = 3, .destValue = 2}};
    // Three of currency 1 buy two of currency 2, so 5 cost 5 * 3 / 2 = 7.5, rounded up to 8. No
    // exchange is listed for the other direction, and the amount comes back unchanged.
    EXPECT_EQ(table.GetExchangeValue(1, 2, 5), 8);
    EXPECT_EQ(table.GetExchangeValue(2, 1, 5.5), 5.5);
}

TEST(Prices, RoundTiesToEven) {
    // 12.5 becomes 12 and 17.5 becomes 18. The float 0.8 is slightly more than 0.8, yet 50 times
    // it must still give 40.
    const std::tuple<qint64, float, qint64> cases[] = {
        {25, 0.5f, 12}, {35, 0.5f, 18}, {7, 1.5f, 10}, {9, 1.5f, 14}, {50, 0.8f, 40}};
    for (const auto& [value, factor, expected] : cases)
        EXPECT_EQ((PriceConfig{.value = value} * factor).value, expected) << value;
    // The product does not fit into 64 bits and must not wrap round to a small or negative price.
    EXPECT_GT((PriceConfig{.value = LLONG_MAX} * 2).value, LLONG_MAX / 2);
}

TEST(Actions, MatchByTheirArguments) {
    const auto require = Json::Deserialize<ActionRequires>(R"({"actions": [
        {"actionParams": [{"type": "Currency", "content": 5}, {"type": "IntValue", "content": 10}]},
        {"actionParams": [{"type": "Item", "content": -1}, {}, {"type": "Chest", "content": 2}]}]})");
    // One matching action is enough, but all its parameters must fit. IntValue is a minimum, so 11
    // passes for 10 and 9 does not. A -1 stands for any currency or item, but as an amount it is
    // just too small. An empty parameter accepts everything, which lets the last row match the
    // second action.
    const std::pair<ActionData, bool> cases[] = {{{0, 5, 10, 9}, true},  {{0, -1, 11, 9}, true},
                                                 {{0, 5, 9, 9}, false},  {{0, 6, 10, 9}, false},
                                                 {{0, 5, -1, 9}, false}, {{0, 6, 0, 2}, true}};
    for (const auto& [data, matches] : cases)
        EXPECT_EQ(require.Satify(data), matches) << data.arg1 << ' ' << data.arg2;
    // A requirement without actions is met by nothing.
    EXPECT_FALSE(ActionRequires().Satify({}));
}

TEST(Comparisons, PutTheCurrentValueOnTheLeft) {
    using enum CompareFunc;
    // Each text lists which of 2, 3 and 4 pass against 3, so LessThan accepting 2 shows that the
    // current value is on the left.
    const std::pair<CompareFunc, const char*> cases[] = {
        {None, "234"},          {LessThan, "2"}, {LessOrEqual, "23"}, {Equal, "3"},
        {GreaterOrEqual, "34"}, {Greater, "4"},  {NotEqual, "24"}};
    for (const auto& [func, expected] : cases) {
        QString accepted;
        for (const int current : {2, 3, 4}) {
            if (ComparableValueInt{.compareType = func, .value = 3}.Compare(current))
                accepted += QString::number(current);
        }
        EXPECT_EQ(accepted, expected);
    }
}

} // namespace
} // namespace zemko::test
