/*
 * Covers the definition tables, which file records by id and by group, the saved objects that
 * refer to them, the typed ids and the shared loading of assets. The fixtures put their settings
 * or asset folder in place in the constructor, ahead of the test body. `kCards` deliberately holds
 * a duplicate id and a record whose group is not declared, and several expectations rest on those
 * two.
 */
#include "framework/core/definitions/data_object.h"
#include "framework/core/definitions/flexible_asset.h"
#include "framework/core/definitions/grouped_records.h"
#include "framework/core/definitions/typed_ids.h"
#include "platform/base/files.h"
#include "tests/support/engine_test.h"

namespace zemko::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Card : BaseData {
    int deck = 0;
};
BOOST_DESCRIBE_STRUCT(Card, (BaseData), (deck))

struct CardAsset : BaseGroupAsset<CardAsset, Card, BaseData> {
    // Must match the name that `GroupedTable` overrides, since that is how `kCards` becomes this
    // table's content.
    static constexpr auto kAssetName = "CardAsset";
    int GetGroupId(const Card& card) const override { return card.deck; }
};
BOOST_DESCRIBE_STRUCT(CardAsset, (CardAsset::GroupedRecords), ())

struct Cards : BaseGroupData<Card, BaseData> {
    // Groups like `CardAsset`, but is an ordinary value, so a test can build a fresh one for each
    // case.
    int GetGroupId(const Card& card) const override { return card.deck; }
};
BOOST_DESCRIBE_STRUCT(Cards, (Cards::GroupedRecords), ())

struct OwnedCard : DataObject<Card> {
    using DataObject::DataObject;
    // Looks the definition up by id on each call, so a saved object needs to store only the id.
    // The result is null when the table no longer has it.
    const Card* GetDetail() const override { return CardAsset::Ins().Find(detailId); }
};
BOOST_DESCRIBE_STRUCT(OwnedCard, (DataObject<Card>), ())

constexpr auto kCards = R"({
    "groups": [{"id": 10}, {"id": 20}],
    "datas": [{"id": 1, "name": "a", "deck": 10}, {"id": 2, "name": "b", "deck": 20},
              {"id": 3, "name": "c", "deck": 10}, {"id": 4, "name": "stray", "deck": 99},
              {"id": 2, "name": "twin", "deck": 20}]})";

// Keeps the order of the pointers, which lets one string check both content and order. The
// pointers must not be null.
QString Names(const std::vector<const Card*>& cards) {
    QStringList names;
    for (const Card* card : cards)
        names.append(card->name);
    return names.join(' ');
}

struct GroupedTable : EngineTest {
    GroupedTable() { OverrideSettings("CardAsset", kCards); }
};

TEST_F(GroupedTable, FilesRecordsByIdAndByGroup) {
    const CardAsset& table = CardAsset::Ins();
    EXPECT_EQ(Names(table.FindByGroup(10)), "a c");
    // Two records have id 2, and the later one wins the look-up.
    EXPECT_EQ(table.Find(2)->name, "twin");
    EXPECT_EQ(table.Find(4)->name, "stray");
    // "stray" names deck 99, which is not among the declared groups. It can be found by id, but
    // its group stays empty.
    EXPECT_THAT(table.FindByGroup(99), IsEmpty());
    EXPECT_FALSE(table.Find(7));
}

TEST_F(GroupedTable, EditsKeepTheLookUpsAndOtherPointersRight) {
    CardAsset& table = CardAsset::Ins();
    // Held across an addition and two removals, then compared by address below: edits must not
    // move the records that remain.
    const Card* kept = table.Find(3);
    table.Add(Json::Deserialize<Card>(R"({"id": 5, "name": "d", "deck": 10})"));
    table.Remove(*table.Find(1));
    // Takes the group's records along, including both with id 2. From a b c stray twin, adding d
    // and removing a, b and twin leaves c stray d.
    table.RemoveGroup(20);

    EXPECT_EQ(Names(table.Datas()), "c stray d");
    EXPECT_THAT(table.FindByGroup(10), ElementsAre(kept, table.Find(5)));
    EXPECT_FALSE(table.Find(1) || table.Find(2) || table.FindGroup(20));
}

TEST_F(GroupedTable, SwapsRecordsInEitherOrder) {
    // Swapping exchanges two places in the list, whichever record is named first, and a record
    // swapped with itself changes nothing. Id 2 occurs twice; the expected orders move b, the
    // first of the two, and leave "twin" at the end.
    const std::tuple<int, int, const char*> cases[] = {{1, 3, "c b a stray twin"},
                                                       {3, 1, "c b a stray twin"},
                                                       {1, 2, "b a c stray twin"},
                                                       {2, 1, "b a c stray twin"},
                                                       {3, 3, "a b c stray twin"}};
    for (const auto& [first, second, order] : cases) {
        Cards cards;
        Json::ReadInto(Json::Parse(kCards), cards);
        cards.DoSwap(*cards.Find(first), *cards.Find(second));
        EXPECT_EQ(Names(cards.Datas()), order) << first << " with " << second;
        // The group's list must follow the main one. Only swapping 1 with 3, both in deck 10,
        // reverses it; a swap with b, from deck 20, leaves a before c.
        EXPECT_EQ(Names(cards.FindByGroup(10)), order[0] == 'c' ? "c a" : "a c");
    }
}

TEST_F(GroupedTable, ASavedObjectFindsItsDefinitionAgain) {
    const OwnedCard owned(*CardAsset::Ins().Find(3));
    const auto restored = Json::Read<OwnedCard>(Json::Write(owned));
    // The object's own id survives the round trip, separate from the id of its definition.
    EXPECT_EQ(restored.Id(), owned.Id());
    EXPECT_EQ(restored.ToString(), "c");
    // An id the table does not know gives an empty text, so `ToString` copes with a missing
    // definition.
    EXPECT_EQ(Json::Deserialize<OwnedCard>(R"({"detailId": 77})").ToString(), "");
}

TEST(TypedIds, AreReadFromANumberOrWithTheirParent) {
    const auto ids = Json::Deserialize<std::vector<QuestId>>(R"([7, {"groupId": 2, "id": 8}])");
    ASSERT_THAT(ids, ElementsAre(7, 8));
    // A bare number names no parent, which is recorded as group -1. An id with a parent is written
    // back as an object, while a group id is written as a plain number.
    EXPECT_EQ(ids[0].groupId, -1);
    EXPECT_EQ(Json::Serialize(ids[1]), R"({"groupId":2,"id":8})");
    EXPECT_EQ(Json::Serialize(QuestGroupId(4)), "4");
}

struct FlexibleAssets : EngineTest {
    // Placed in front of the other roots, so that "dot.png" is found in the test's own folder
    // first.
    FlexibleAssets() { options.assetRoots.prepend(dataDir.path()); }
};

TEST_F(FlexibleAssets, CallersShareOneLoadAndItsFailure) {
    FlexibleAsset<QImage> asset;
    asset.useReference = true;
    asset.assetReference = QString("dot.png");
    const auto loadTwice = [&] {
        // Starts both loads before either is awaited, which is what gives them the chance to
        // share.
        return std::array{asset.LoadAssetAsync(), asset.LoadAssetAsync()};
    };

    // The file exists but does not decode. Both callers must get the error and the asset stays
    // empty, yet the failure is not remembered: once a real picture is there, the next load
    // succeeds.
    Files::Write(dataDir.filePath("dot.png"), "not a picture");
    for (const Task<>& load : loadTwice())
        EXPECT_THROW(Await(load), Error);
    EXPECT_TRUE(asset.Get().isNull());

    QImage dot(3, 3, QImage::Format_RGB32);
    dot.fill(Qt::red);
    dot.save(dataDir.filePath("dot.png"));
    const auto [first, second] = loadTwice();
    Await(first);
    // Only the first load was awaited, so the second can be finished here only if both are the
    // same load.
    EXPECT_TRUE(second.IsFinished());
    EXPECT_EQ(asset.Get().width(), 3);
    // With the asset loaded, another call has nothing to wait for.
    EXPECT_TRUE(asset.LoadAssetAsync().IsFinished());
}

} // namespace
} // namespace zemko::test
