#pragma once

#include "framework/core/definitions/lookup.h"
#include "framework/core/singleton.h"
#include "framework/data/definitions/actions.h"
#include "framework/data/definitions/conditions.h"
#include "framework/data/definitions/currency_definition.h"
#include "framework/data/definitions/property_kinds.h"

namespace zemko {

/// A feature that can be locked.
struct FeatureConfig : BaseData {
    /// The names of the built-in features.
    static constexpr auto OnlineReward = "OnlineReward";
    static constexpr auto Achievement = "Achievement";
    static constexpr auto Arena = "Arena";
    static constexpr auto Gatcha = "Gatcha";

    using BaseData::BaseData;

    QString displayName;
    Sprite icon;
    Template uiTemplate;
    /// Locked for a new user, until `unlockConditionId` is met.
    bool locked = false;
    int unlockConditionId = -1;
    QString description;
    bool canEditName = true;
};
BOOST_DESCRIBE_STRUCT(FeatureConfig, (BaseData),
                      (displayName, icon, uiTemplate, locked, unlockConditionId, description,
                       canEditName))

/// A place in the app where offers can be triggered.
struct LocationDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
};
BOOST_DESCRIBE_STRUCT(LocationDefinition, (BaseDefinition), ())

/// Gives a named game event an id, by which other tables refer to it.
struct GameEvent : BaseData {
    using BaseData::BaseData;
};
BOOST_DESCRIBE_STRUCT(GameEvent, (BaseData), ())

/// The game-wide definitions. A look-up gives the first match, or none.
struct GameDefinitionAsset : SingletonScriptObject<GameDefinitionAsset> {
    static constexpr auto kAssetName = "GameDefinitionAsset";

    /// Fills the features, the currencies and the actions with the built-in ones where empty.
    void Init() override;

    const CurrencyDefinition* FindCurrency(int id) const { return FindById(currencies, id); }
    const CurrencyDefinition* FindCurrencyByName(const QString& name) const {
        return FindByName(currencies, name);
    }
    std::vector<const CurrencyDefinition*> FindCurrenciesByType(CurrencyType type) const;

    /// What `valueGet` units of the destination currency cost in the source currency, rounded up.
    /// `valueGet` itself when there is no such exchange.
    double GetExchangeValue(int srcCurrency, int destCurrency, double valueGet) const;

    const ActionDefinition* FindAction(int id) const { return FindById(actions, id); }
    const EnumDefinition* FindEnum(int id) const { return FindById(enums, id); }
    const FeatureConfig* FindFeature(int id) const { return FindById(features, id); }
    const FeatureConfig* FindFeature(const QString& name) const {
        return FindByName(features, name);
    }
    const GameEvent* FindGameEvent(int id) const { return FindById(events, id); }

    std::vector<FeatureConfig> features;
    std::vector<CurrencyDefinition> currencies;
    std::vector<CurrencyExchange> currencyExchanges;
    std::vector<ActionDefinition> actions;
    std::vector<EnumDefinition> enums;
    std::vector<LocationDefinition> locations;
    std::vector<GameEvent> events;
    QStringList categories;
};
BOOST_DESCRIBE_STRUCT(GameDefinitionAsset, (),
                      (features, currencies, currencyExchanges, actions, enums, locations, events,
                       categories))

} // namespace zemko
