#include "framework/core/definitions/data_object.h"
#include "framework/data/store/base_user_data_group.h"
#include "framework/data/store/user_record.h"
#include "platform/base/files.h"
#include "tests/support/data/records_test.h"

namespace zemko {
namespace {

using namespace testing;

class LocalDataTest : public test::RecordsTest {
protected:
    Database OpenFile() { return Database(dataDir.filePath("save.db")); }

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
    EXPECT_EQ(UserData::UserName(), "");
    EXPECT_TRUE(log.Contains("LocalData failed to UserData data with Exeception: "));
    EXPECT_EQ(StoredRows("entry = 'VXNlckRhdGE=' AND copy > 0"), 1);
}

TEST_F(LocalDataTest, DeleteAllAlsoRemovesWhatThisRunNeverLoaded) {
    UserTutorial::Ins().OnTutorialEnd(7);
    UserData::SetUserName("Grace");
    SaveStore::Ins().SetAside(LocalData::EncodeString("UserData"));
    Restart();

    LocalData::DeleteAll();

    EXPECT_EQ(StoredRows("1"), 0);
    EXPECT_FALSE(UserTutorial::Ins().IsTutorialPlayed(7));
}

TEST_F(LocalDataTest, AFailedWriteIsLoggedAndMadeUpForByTheAutomaticSave) {
    const auto coin = UserCurrency::Get("Coin");
    OpenFile().Execute(
        "CREATE TRIGGER full BEFORE INSERT ON rows BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    coin->AddValue(5);
    EXPECT_TRUE(log.Contains("disk full"));
    EXPECT_TRUE(UserCurrency::Ins().dirty);

    OpenFile().Execute("DROP TRIGGER full");
    Advance(21);
    LocalData::Ins().allowSave = false;
    Restart();
    EXPECT_EQ(UserCurrency::Get("Coin")->Value(), 5);
}

struct Note {
    QString text;
};
BOOST_DESCRIBE_STRUCT(Note, (), (text))

class UserNotes : public UserRecord<UserNotes> {
public:
    UserNotes() { perUser = true; }

    static QStringList Texts() {
        QStringList texts;
        for (const Note& note : Ins().notes)
            texts.append(note.text);
        return texts;
    }

    static void Add(const QString& text) {
        Ins().notes.Append({text});
        Ins().Save();
    }

    RowList<Note> notes;

    BOOST_DESCRIBE_CLASS(UserNotes, (), (notes), (), ())
};

class SwitchUserTest : public LocalDataTest {
protected:
    void OnRuntimeStarted() override {
        LocalDataTest::OnRuntimeStarted();
        LocalData::Register<UserNotes>();
    }
};

TEST_F(SwitchUserTest, PutsTheLastUsersRecordsAwayAndBringsTheNextOnesBack) {
    UserNotes::Add("Ada's first");
    UserNotes::Add("Ada's second");
    UserData::SetUserName("Kept for whoever signs in");
    LocalData::SwitchUser("", "ada");
    EXPECT_THAT(UserNotes::Texts(), ElementsAre("Ada's first", "Ada's second")) << "the first user";

    bool told = false;
    UserNotes::Ins().OnDelete.Add(nullptr, [&] { told = true; });
    LocalData::SwitchUser("ada", "bob");
    EXPECT_TRUE(told);
    EXPECT_THAT(UserNotes::Texts(), IsEmpty());
    UserNotes::Add("Bob's");
    EXPECT_EQ(UserData::UserName(), "Kept for whoever signs in");

    Restart();
    EXPECT_THAT(UserNotes::Texts(), ElementsAre("Bob's"));
    LocalData::SwitchUser("bob", "ada");
    EXPECT_THAT(UserNotes::Texts(), ElementsAre("Ada's first", "Ada's second"));
    LocalData::SwitchUser("ada", "ada");
    EXPECT_THAT(UserNotes::Texts(), ElementsAre("Ada's first", "Ada's second"));

    // What cannot be opened is not carried along, nor lost.
    const QString entry = LocalData::EncodeString("UserNotes");
    OpenFile().Execute("UPDATE rows SET sealed = x'00' WHERE entry = ? AND list = 'notes' AND "
                       "key = 0",
                       {entry});
    LocalData::SwitchUser("ada", "bob");
    EXPECT_THAT(UserNotes::Texts(), ElementsAre("Bob's"));
    LocalData::SwitchUser("bob", "ada");
    EXPECT_THAT(UserNotes::Texts(), ElementsAre("Ada's second"));
    EXPECT_EQ(StoredRows("copy > 0 AND list = 'notes'"), 1);
}

const BaseData kOnlyDefinition;

struct Badge : DataObject<BaseData> {
    Badge() = default;
    explicit Badge(const BaseData& detail) : DataObject(detail) {}
    const BaseData* GetDetail() const override { return &kOnlyDefinition; }
};
BOOST_DESCRIBE_STRUCT(Badge, (DataObject<BaseData>), ())

struct Shelf {};
BOOST_DESCRIBE_STRUCT(Shelf, (), ())

using BadgeGroups = BaseUserDataGroup<Badge, BaseData, Shelf, BaseData>;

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
    EXPECT_THAT(UserBadges::Ins().FindByGroup(0), ElementsAre(replacement));

    Restart();
    EXPECT_THAT(UserBadges::Ins().FindByGroup(0), SizeIs(1));
}

} // namespace
} // namespace zemko
