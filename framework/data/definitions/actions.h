#pragma once

#include "framework/core/definitions/base_data.h"
#include "framework/core/definitions/table_json.h"

/// Game actions: their kinds, and the patterns that quests match them against.
namespace zemko {

/// One action that happened. An argument that the action does not take is -1.
struct ActionData {
    bool operator==(const ActionData&) const = default;

    int id = -1;
    int arg1 = -1;
    int arg2 = -1;
    int arg3 = -1;
};

BOOST_DEFINE_ENUM_CLASS(ActionParamType, None, Currency, Item, Chest, Quest, IntValue, Enum,
                        QuestGroup, Tutorial)

struct ActionDefinition : BaseDefinition {
    static constexpr int kLoginDay = 2004625552;
    static constexpr int kUseCurrency = 1980997796;
    static constexpr int kOpenChest = 234417996;
    static constexpr int kCompleteQuestInGroup = 245162442;
    static constexpr int kCompleteTutorial = 552188841;

    using BaseDefinition::BaseDefinition;

    static ActionData LoginDayAction() { return {kLoginDay}; }
    static ActionData UseCurrencyAction(int currencyId) { return {kUseCurrency, currencyId}; }
    static ActionData OpenChestAction(int chestId) { return {kOpenChest, chestId}; }
    static ActionData CompleteQuestAction(int groupId) { return {kCompleteQuestInGroup, groupId}; }
    static ActionData CompleteTutorial(int tutorialId) { return {kCompleteTutorial, tutorialId}; }

    bool deletable = true;
    std::array<ActionParamType, 3> paramTypes{};
    /// The enum definition of each parameter of type Enum.
    std::array<int, 3> enumTypes{};
};
BOOST_DESCRIBE_STRUCT(ActionDefinition, (BaseDefinition), (deletable, paramTypes, enumTypes))

struct ActionParam {
    bool Satify(int value) const;

    ActionParamType type = ActionParamType::None;
    /// The expected id (-1 for any), or the minimum of an IntValue.
    int content = 0;
    QString enumType;
};
BOOST_DESCRIBE_STRUCT(ActionParam, (), (type, content, enumType))

struct ActionDetail {
    ActionDetail() = default;
    explicit ActionDetail(const ActionDefinition& definition) : id(definition.id) {}

    /// Looks at the arguments only: the caller has already chosen by the action's id.
    bool Satify(const ActionData& data) const;

    int id = -1;
    std::array<ActionParam, 3> actionParams;
};
BOOST_DESCRIBE_STRUCT(ActionDetail, (), (id, actionParams))

/// So many actions that match one pattern.
struct ActionRequire {
    bool Satify(const ActionData& data) const { return action.Satify(data); }

    ActionDetail action;
    int count = 1;
};
BOOST_DESCRIBE_STRUCT(ActionRequire, (), (action, count))

/// So many actions that match any of several patterns.
struct ActionRequires {
    bool Satify(const ActionData& data) const;

    std::vector<ActionDetail> actions;
    int count = 1;
};
BOOST_DESCRIBE_STRUCT(ActionRequires, (), (actions, count))

} // namespace zemko
