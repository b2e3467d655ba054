/*
 * Seeds the game-wide tables with built-in entries and answers currency queries by scanning those
 * tables in order. The tables are public vectors without an index, so a change to them shows in
 * the next query. Pointers handed out refer to elements of these vectors and last only until the
 * vector reallocates or drops the element.
 */
#include "framework/data/definitions/game_definition_asset.h"

#include <cmath>

namespace zemko {
namespace {

// Sets just the first parameter type; the others keep the defaults of ActionDefinition.
ActionDefinition BuiltInAction(const QString& name, int id, ActionParamType firstParam) {
    ActionDefinition action(name);
    action.id = id;
    action.deletable = false;
    action.paramTypes[0] = firstParam;
    return action;
}

} // namespace

void GameDefinitionAsset::Init() {
    // Each table is tested on its own, and one with a single entry already counts as authored: no
    // built-in entry is merged into it. This also makes a second call harmless.
    if (features.empty()) {
        for (const char* name : {FeatureConfig::OnlineReward, FeatureConfig::Achievement,
                                 FeatureConfig::Arena, FeatureConfig::Gatcha})
            features.emplace_back(name).canEditName = false;
    }
    if (currencies.empty()) {
        currencies.emplace_back("Cash").type = CurrencyType::Hard;
        currencies.emplace_back("Coin").type = CurrencyType::Soft;
    }
    if (actions.empty()) {
        using enum ActionParamType;
        using Action = ActionDefinition;
        actions = {
            BuiltInAction("Login Day", Action::kLoginDay, None),
            BuiltInAction("Use Currency", Action::kUseCurrency, Currency),
            BuiltInAction("Open Chest", Action::kOpenChest, Chest),
            BuiltInAction("Complete Quest In Group", Action::kCompleteQuestInGroup, QuestGroup),
            BuiltInAction("Complete Tutorial", Action::kCompleteTutorial, Tutorial),
        };
    }
}

std::vector<const CurrencyDefinition*>
GameDefinitionAsset::FindCurrenciesByType(CurrencyType type) const {
    return FindWhere(currencies, [&](const auto& currency) { return currency.type == type; });
}

double GameDefinitionAsset::GetExchangeValue(int srcCurrency, int destCurrency,
                                             double valueGet) const {
    for (const CurrencyExchange& exchange : currencyExchanges) {
        // The direction matters: an exchange from 1 to 2 does not answer a query from 2 to 1. Of
        // duplicates, the first one counts.
        if (exchange.srcCurrency == srcCurrency && exchange.destCurrency == destCurrency) {
            // With srcValue 1 and destValue 100, getting 250 units costs 250 / 100 = 2.5, so 3.
            // The product is formed in double and then narrowed to float for the division.
            return std::ceil(static_cast<float>(exchange.srcValue * valueGet) /
                             static_cast<float>(exchange.destValue));
        }
    }
    // This amount is not rounded up, unlike the one above.
    return valueGet;
}

} // namespace zemko
