/*
 * Checks the encrypted local store through restarts, a changed password, deletion and failed
 * writes. Most tests change records through their usual classes, restart the runtime to drop what
 * is in memory, and then look at the records again or query the save file directly. A small record
 * type defined near the end covers records that keep their objects in groups.
 */
#include "framework/core/definitions/data_object.h"
#include "framework/data/store/base_user_data_group.h"
#include "platform/base/files.h"
#include "tests/support/data/records_test.h"

namespace zemko {
namespace {

using namespace testing;

class LocalDataTest : public test::RecordsTest {
protected:
    // A separate connection to the file that the store uses, so a test sees what was really
    // written and not the records in memory.
    Database OpenFile() { return Database(dataDir.filePath("save.db")); }

    // The condition is pasted into the SQL as it stands, so callers pass a complete expression;
    // "1" counts all rows.
    int StoredRows(const char* where) {
        return OpenFile()
            .First(std::string("SELECT count(*) FROM rows WHERE ") + where, {},
                   [](const SqlRow& row) { return row.Integer(0); })
            .value();
    }
};

TEST_F(LocalDataTest, RecordsSurviveARestartAndAreUnreadableWithoutThePassword) {
    UserData::SetUserName("Grace Sailor");
    UserCurrency::Get("Coin")->AddValue(42, false);
    UserTutorial::Ins().OnTutorialEnd(7);
    Restart();
    EXPECT_EQ(UserData::UserName(), "Grace Sailor");
    EXPECT_EQ(UserCurrency::Get("Coin")->Value(), 42);
    EXPECT_TRUE(UserTutorial::Ins().IsTutorialPlayed(7));

    OverrideSettings("EngineSettings", R"({"savePassword": "otherwords"})");
    Restart();
    EXPECT_FALSE(Files::Read(dataDir.filePath("save.db")).contains("Grace"));
    // With the wrong password the record starts out empty instead of stopping the program. The
    // unreadable row is kept under a copy number above 0, so the new record does not overwrite it.
    EXPECT_EQ(UserData::UserName(), "");
    EXPECT_TRUE(log.Contains("LocalData failed to UserData data with Exeception: "));
    EXPECT_EQ(StoredRows("entry = 'VXNlckRhdGE=' AND copy > 0"), 1);
}

TEST_F(LocalDataTest, DeleteAllAlsoRemovesWhatThisRunNeverLoaded) {
    UserTutorial::Ins().OnTutorialEnd(7);
    UserData::SetUserName("Grace");
    // Leaves a row that no loaded record stands for. After the restart nothing is in memory
    // either, so DeleteAll has to work from the file and not from the records this run has used.
    SaveStore::Ins().SetAside(LocalData::EncodeString("UserData"));
    Restart();

    LocalData::DeleteAll();

    EXPECT_EQ(StoredRows("1"), 0);
    EXPECT_FALSE(UserTutorial::Ins().IsTutorialPlayed(7));
}

TEST_F(LocalDataTest, AFailedWriteIsLoggedAndMadeUpForByTheAutomaticSave) {
    const auto coin = UserCurrency::Get("Coin");
    // Makes each insert fail inside SQLite, as a full disk might, while reads go on working.
    OpenFile().Execute(
        "CREATE TRIGGER full BEFORE INSERT ON rows BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    coin->AddValue(5);
    EXPECT_TRUE(log.Contains("disk full"));
    // The failed write is logged and not thrown, and the record stays dirty. That flag is what
    // lets a later save pick it up.
    EXPECT_TRUE(UserCurrency::Ins().dirty);

    OpenFile().Execute("DROP TRIGGER full");
    Advance(21);
    // Keeps the restart from saving, so the 5 must have been written by the automatic save during
    // Advance.
    LocalData::Ins().allowSave = false;
    Restart();
    EXPECT_EQ(UserCurrency::Get("Coin")->Value(), 5);
}

// Stands for the definition of a badge and of its group alike. It has static lifetime, so the
// pointers handed out below stay valid across a restart.
const BaseData kOnlyDefinition;

struct Badge : DataObject<BaseData> {
    Badge() = default;
    explicit Badge(const BaseData& detail) : DataObject(detail) {}
    const BaseData* GetDetail() const override { return &kOnlyDefinition; }
};
// Boost.Describe lists the bases and members that generic code can visit. Badge adds no member of
// its own, so only its base is named.
BOOST_DESCRIBE_STRUCT(Badge, (DataObject<BaseData>), ())

struct Shelf {};
BOOST_DESCRIBE_STRUCT(Shelf, (), ())

using BadgeGroups = BaseUserDataGroup<Badge, BaseData, Shelf, BaseData>;

// A minimal grouped record. Its lookups ignore their arguments and return the one definition, so
// exactly one badge should exist, in group 0.
struct UserBadges : UserRecord<UserBadges, BadgeGroups> {
    using BadgeGroups::Add;

    std::shared_ptr<Badge> CreateNew(const BaseData& detail) override {
        return std::make_shared<Badge>(detail);
    }
    std::shared_ptr<Shelf> CreateNewGroup(const BaseData&) override {
        return std::make_shared<Shelf>();
    }
    const BaseData* FindDetail(int) const override { return &kOnlyDefinition; }
    std::vector<const BaseData*> FindDetailsByGroup(int) const override {
        return {&kOnlyDefinition};
    }
    const BaseData* FindGroupDetail(int) const override { return &kOnlyDefinition; }
    const BaseData* FindGroupDetail(const BaseData&) const override { return &kOnlyDefinition; }
    std::vector<const BaseData*> GroupDetails() const override { return {&kOnlyDefinition}; }
};
BOOST_DESCRIBE_STRUCT(UserBadges, (BadgeGroups), ())

TEST_F(LocalDataTest, AGroupedRecordHoldsOneObjectPerDefinition) {
    const auto replacement = std::make_shared<Badge>(kOnlyDefinition);
    UserBadges::Ins().Add(replacement);
    // The matcher compares pointers, so the group must hold this very object and no other badge
    // for the same definition.
    EXPECT_THAT(UserBadges::Ins().FindByGroup(0), ElementsAre(replacement));

    Restart();
    // Loading must not add a second badge next to the saved one.
    EXPECT_THAT(UserBadges::Ins().FindByGroup(0), SizeIs(1));
}

} // namespace
} // namespace zemko
