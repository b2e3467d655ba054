/*
 * Tests the two kinds of singleton: a component that registers itself when it is created, and a
 * table filled from the settings on first use. Restart separates one run from the next, so an
 * instance or a settings override is judged in a fresh run.
 */
#include "framework/core/singleton.h"
#include "tests/support/engine_test.h"

namespace zemko {
namespace {

using namespace testing;
using SingletonTest = test::EngineTest;

struct Manager : Component, SingletonMono<Manager> {};

struct Table : SingletonScriptObject<Table> {
    static constexpr auto kAssetName = "Table";

    // Works only if the instance is stored before Init is called; otherwise Ins would start
    // building the table again.
    void Init() override { seenInInit = &Ins(); }

    int size = 3;
    QString title = "default";
    Table* seenInInit = nullptr;
};
BOOST_DESCRIBE_STRUCT(Table, (), (size, title))

TEST_F(SingletonTest, TheFirstManagerIsTheInstanceForOneRun) {
    Manager* placed = Component::Create<Manager>(Stage::Ins().LayerItem(Stage::Layer::Scene));
    // The end of a surplus manager must not clear the registration of the first.
    Component::DestroyNow(Component::Create<Manager>(placed->parentItem()));
    EXPECT_EQ(&Manager::Ins(), placed);

    Restart();
    // Existing only looks, whereas Ins creates the manager when there is none.
    EXPECT_EQ(Manager::Existing(), nullptr);
    EXPECT_TRUE(Manager::Ins().IsActive());
    EXPECT_EQ(Manager::Existing(), &Manager::Ins());
}

TEST_F(SingletonTest, AnAssetIsCachedBeforeInitAndReportsWhereItIsBroken) {
    EXPECT_EQ(Table::InsIfPresent(), nullptr);

    OverrideSettings("Table", R"({"size": 5})");
    Restart();
    EXPECT_EQ(Table::Ins().size, 5);
    EXPECT_EQ(Table::Ins().title, "default");
    EXPECT_EQ(Table::Ins().seenInInit, &Table::Ins());

    OverrideSettings("Table", R"({"size": "large"})");
    Restart();
    EXPECT_THAT(Table::Ins,
                ThrowsMessage<Error>(StrEq("settings: Table: size: expected a whole number")));
}

} // namespace
} // namespace zemko
