/*
 * Saves a small record of one title and a list of pages, then checks through two routes what
 * became of it. One route loads the record back through the store; the other opens save.db
 * directly and looks at the sealed bytes of its rows. The record takes four rows, one for the
 * title and one a page, with page keys counted from 0. Tests that restart in between show that the
 * state comes from the file and not from memory.
 */
#include "platform/base/files.h"
#include "platform/engine/storage/save_store.h"
#include "tests/support/engine_test.h"
#include "tests/support/faulty_disk.h"

namespace zemko {
namespace {

using namespace testing;

struct Diary {
    QString title;
    RowList<QString> pages;
};
// Member names matter here: the conditions that damage rows below pick pages by list = 'pages',
// while the title lies in the row whose list is empty.
BOOST_DESCRIBE_STRUCT(Diary, (), (title, pages))

class SaveStoreTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        diary.title = "private thoughts";
        for (const char* page : {"one", "two", "three"})
            diary.pages.Append(page);
        SaveStore::Ins().Save("diary", diary);
    }

    // Loads into a separate Diary, so the fixture's own copy keeps its unsaved edits. The count
    // that Load returns is dropped here, and a record that cannot be opened throws.
    QStringList StoredPages() {
        Diary loaded;
        SaveStore::Ins().Load("diary", loaded);
        return {loaded.pages.begin(), loaded.pages.end()};
    }

    Database OpenFile() { return Database(dataDir.filePath("save.db")); }

    /// Each write has a new nonce, so a row that was written again looks different.
    QSet<QByteArray> SealedRows() {
        QSet<QByteArray> rows;
        // No record or copy is filtered out, so rows that were set aside are counted too.
        OpenFile().ForEach("SELECT sealed FROM rows", {},
                           [&](const SqlRow& row) { rows << row.Blob(0); });
        return rows;
    }

    Diary diary;
};

TEST_F(SaveStoreTest, WritesOnlyTheRowsThatChanged) {
    const QSet<QByteArray> before = SealedRows();
    diary.pages.RemoveIf([](const QString& page) { return page == "three"; });
    diary.pages.Append("four");
    diary.pages.Edit(0) = "first";
    SaveStore::Ins().Save("diary", diary);
    Restart();

    EXPECT_THAT(StoredPages(), ElementsAre("first", "two", "four"));
    // Page 0 was edited and "three" removed, which leaves the title's row and "two"; just one of
    // the four earlier blobs may still be there.
    EXPECT_EQ((SealedRows() & before).size(), 1);
}

TEST_F(SaveStoreTest, ANewRecordReplacesTheStoredRows) {
    Diary fresh;
    fresh.pages.Append("new");
    SaveStore::Ins().Save("diary", fresh);

    EXPECT_THAT(StoredPages(), ElementsAre("new"));
}

TEST_F(SaveStoreTest, AFailedSaveChangesNothingAndIsMadeUpFor) {
    // "four" gets key 3, after 0 to 2, so its insert fails. FAIL in SQLite keeps what was changed
    // before it, so the old pages come back only if the save itself is undone as a whole.
    OpenFile().Execute("CREATE TRIGGER full BEFORE INSERT ON rows WHEN new.key = 3"
                       " BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    diary.pages.Edit(0) = "first";
    diary.pages.Append("four");
    EXPECT_THROW(SaveStore::Ins().Save("diary", diary), DatabaseError);
    EXPECT_THAT(StoredPages(), ElementsAre("one", "two", "three"));

    OpenFile().Execute("DROP TRIGGER full");
    // The same object is saved with no further edit, so the failed save must not have marked its
    // changes as stored.
    SaveStore::Ins().Save("diary", diary);
    EXPECT_THAT(StoredPages(), ElementsAre("first", "two", "three", "four"));
}

TEST_F(SaveStoreTest, ADamagedRowCostsThatRowAloneAndIsKept) {
    const struct {
        const char* damaged;
        const char* title;
        std::vector<QString> pages;
    } cases[] = {{"list = 'pages' AND key = 1", "private thoughts", {"one", "three"}},
                 {"list = 'pages' AND key = 2", "private thoughts", {"one", "two"}},
                 {"list = ''", "", {"one", "two", "three"}}};
    for (const auto& [damaged, title, pages] : cases) {
        SCOPED_TRACE(damaged);
        // Clears the copies that the previous case kept, so that each condition matches exactly
        // one row.
        SaveStore::Ins().Delete("diary");
        Diary fresh;
        fresh.title = "private thoughts";
        for (const char* page : {"one", "two", "three"})
            fresh.pages.Append(page);
        SaveStore::Ins().Save("diary", fresh);
        ASSERT_EQ(test::DamageSealedRows(dataDir.filePath("save.db"), damaged), 1);
        const QByteArray damagedBytes =
            OpenFile()
                .First(std::string("SELECT sealed FROM rows WHERE ") + damaged, {},
                       [](const SqlRow& row) { return row.Blob(0); })
                .value();
        Restart();

        Diary loaded;
        // Load returns the number of rows it could not open and still fills in the others.
        EXPECT_EQ(SaveStore::Ins().Load("diary", loaded), 1);
        EXPECT_EQ(loaded.title, title);
        EXPECT_THAT(QStringList(loaded.pages.begin(), loaded.pages.end()), ElementsAreArray(pages));
        loaded.pages.Append("four");
        SaveStore::Ins().Save("diary", loaded);

        EXPECT_TRUE(OpenFile()
                        .First("SELECT 1 FROM rows WHERE copy > 0 AND sealed = ?", {damagedBytes},
                               [](const SqlRow&) { return true; })
                        .has_value())
            << "The damaged row is kept as it was";
        Diary again;
        EXPECT_EQ(SaveStore::Ins().Load("diary", again), 0);
        std::vector<QString> grown = pages;
        grown.emplace_back("four");
        EXPECT_THAT(QStringList(again.pages.begin(), again.pages.end()), ElementsAreArray(grown));
    }
}

// Thousands of rows are opened and read on several threads at once.
TEST_F(SaveStoreTest, ALongListKeepsItsOrderAndADamagedRowCostsThatRowAlone) {
    Diary thick;
    std::vector<QString> kept;
    for (int page = 0; page < 3000; ++page) {
        thick.pages.Append(QString("page %1").arg(page));
        if (page != 5 && page != 2222)
            kept.push_back(QString("page %1").arg(page));
    }
    SaveStore::Ins().Save("diary", thick);
    ASSERT_EQ(
        test::DamageSealedRows(dataDir.filePath("save.db"), "list = 'pages' AND key IN (5, 2222)"),
        2);
    Restart();

    Diary loaded;
    EXPECT_EQ(SaveStore::Ins().Load("diary", loaded), 2);
    // From here on position and key differ: "page 6" stands at index 5 but has key 6.
    EXPECT_THAT(QStringList(loaded.pages.begin(), loaded.pages.end()), ElementsAreArray(kept));
    loaded.pages.Append("after");
    SaveStore::Ins().Save("diary", loaded);
    kept.emplace_back("after");
    EXPECT_THAT(StoredPages(), ElementsAreArray(kept)) << "Each row keeps its own key";
}

TEST_F(SaveStoreTest, IsUnreadableWithoutThePasswordAndCanBeSetAside) {
    OverrideSettings("EngineSettings", R"({"savePassword": "wrongwrong"})");
    Restart();
    EXPECT_FALSE(Files::Read(dataDir.filePath("save.db")).contains("private thoughts"));
    EXPECT_THROW(StoredPages(), Error);

    SaveStore::Ins().SetAside("diary");
    EXPECT_FALSE(SaveStore::Ins().Exists("diary"));
    // Setting aside needs no right password and loses nothing: the title's row and three pages
    // remain until Delete takes them as well.
    EXPECT_EQ(SealedRows().size(), 4);
    SaveStore::Ins().Delete("diary");
    EXPECT_THAT(SealedRows(), IsEmpty());
}

} // namespace
} // namespace zemko
