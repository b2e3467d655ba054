/*
 * Loads the framework's own tables with no settings replaced and checks rules that their contents
 * must keep, so an edit to a table can fail here without any change in code. The tests cover the
 * round trip through JSON, ids that stay the same over a restart, ids that must differ between
 * tables, and entries that other parts look up by name.
 */
#include "framework/core/settings/global_config.h"
#include "framework/data/definitions/achievement_asset.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/gatcha_asset.h"
#include "framework/data/definitions/item_asset.h"
#include "framework/data/definitions/layer_asset.h"
#include "framework/data/definitions/navigation_asset.h"
#include "framework/data/definitions/reward_asset.h"
#include "framework/data/definitions/stat_progress_asset.h"
#include "tests/support/engine_test.h"

namespace zemko::test {
namespace {

using ShippedTables = EngineTest;

TEST_F(ShippedTables, AllLoadAndReadBackWhatTheyWrite) {
    using Tables =
        boost::mp11::mp_list<AchievementAsset, ArenaAsset, ChestAsset, GameDefinitionAsset,
                             GatchaAsset, IAPPackageAsset, ItemAsset, LayerAsset, NavigationAsset,
                             OnlineRewardAsset, QuestAsset, RewardAsset, ShopAsset,
                             StatProgressAsset, UnlockContentAsset, UserPropertyAsset>;
    // std::type_identity wraps each table type, so the loop hands over an empty tag instead of
    // constructing a table for it. The lambda gets the type back from the tag.
    boost::mp11::mp_for_each<boost::mp11::mp_transform<std::type_identity, Tables>>([](auto tag) {
        using Table = typename decltype(tag)::type;
        const QJsonValue written = Json::Write(Table::Ins());
        Table copy;
        Json::ReadInto(written, copy);
        // Comparing the printed JSON needs no equality operator on the tables. A value that is
        // written but not read back shows up as a difference; a field that is not written at all
        // goes unnoticed.
        EXPECT_EQ(Json::Print(Json::Write(copy)), Json::Print(written)) << Table::kAssetName;
    });
}

TEST_F(ShippedTables, IdsThatAreSavedSurviveARestart) {
    const QByteArray before = Json::Serialize(GameDefinitionAsset::Ins());
    Restart();
    // A different seed, set before the table is first used again. An id drawn at random while
    // loading, instead of being stored, would then differ from the first run.
    SharedRandom().Seed(987);
    EXPECT_EQ(Json::Serialize(GameDefinitionAsset::Ins()), before);
}

TEST_F(ShippedTables, TimerIdsAreUniqueAndLeaveTheReservedOnesFree) {
    // The two reserved ids count as taken from the start. The set is shared by all the claims
    // below, so an id must be unique across currencies, shops, quests and offers, not just within
    // its own table.
    QSet<int> taken{1, 99999999};
    const auto claim = [&](const auto& records) {
        for (const BaseData* record : records) {
            EXPECT_FALSE(taken.contains(record->id)) << qPrintable(record->name);
            taken.insert(record->id);
        }
    };
    claim(PointersTo(GameDefinitionAsset::Ins().currencies));
    claim(ShopAsset::Ins().Groups());
    claim(QuestAsset::Ins().Groups());
    claim(IAPPackageAsset::Ins().Groups());
}

TEST_F(ShippedTables, WhatTheBackendOwnsStaysOutOfTheCloudDocument) {
    const CurrencyDefinition* credit = GameDefinitionAsset::Ins().FindCurrencyByName("TokenCredit");
    // Stops the test here if the currency was renamed or removed, as the checks below read through
    // the pointer.
    ASSERT_TRUE(credit);
    EXPECT_GE(credit->maxValue, 100000);
    EXPECT_FALSE(credit->growOverTime);
    EXPECT_FALSE(credit->sync);
    EXPECT_FALSE(UserPropertyAsset::Ins().properties.FindAttribute("UserId")->sync);
}

TEST_F(ShippedTables, ANewUsersLanguageIsOneThatTheLanguageListOffers) {
    const QString language =
        UserPropertyAsset::Ins().properties.FindAttribute("Language")->initValue.AsString();
    // Compares the language with the code of each listed entry through the projection. The initial
    // value and the list live in different settings, so either can be changed without the other.
    EXPECT_TRUE(std::ranges::count(GlobalConfig::Ins().languages, language, &Language::code) > 0)
        << language.toStdString();
}

} // namespace
} // namespace zemko::test
