#include "platform/base/database.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/faulty_disk.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = FaultyDisk::Fault;

class DiskFaultsJourney : public ChatJourney {
protected:
    FaultyDisk disk{dataDir.path(), "services"};
};

TEST_F(DiskFaultsJourney, AFullDiskOrAReadOnlyFolderIsToldAndLosesNothing) {
    for (const Fault fault : {Fault::Full, Fault::ReadOnly}) {
        SCOPED_TRACE(fault == Fault::Full ? "full" : "read-only");
        Ask("Saved before");
        const int saved = static_cast<int>(Saved().size());

        disk.Set(fault);
        Ask("Sent while it fails");
        if (fault == Fault::Full)
            Screenshot("save-failed");
        EXPECT_TRUE(TextAppears("full or read-only"));
        Ask("And another");
        EXPECT_EQ(Saved().size(), saved + 4) << "The rows stay in memory";

        disk.Set(Fault::None);
        Advance(25);
        RestartToMain();
        const QStringList texts = Saved();
        ASSERT_EQ(texts.size(), saved + 4);
        EXPECT_EQ(texts[saved - 2], "Saved before");
        EXPECT_EQ(texts[saved], "Sent while it fails");
        EXPECT_EQ(texts[saved + 2], "And another");
    }
}

TEST_F(DiskFaultsJourney, ADamagedRecordIsToldAndKeptAside) {
    Ask("Worth keeping");
    StopRuntime();
    {
        zemko::Database database(dataDir.filePath("save.db"));
        ASSERT_GT(database.Execute("UPDATE rows SET sealed = x'00' WHERE list != ''"), 0);
    }
    StartRuntime();
    WaitForMain();
    Screenshot("save-unreadable");
    EXPECT_TRUE(TextAppears("damaged and set aside"));
    EXPECT_THAT(Saved(), IsEmpty());
    Ask("A new start");
    StopRuntime();

    zemko::Database database(dataDir.filePath("save.db"));
    const auto setAside = database.First("SELECT count(*) FROM rows WHERE copy > 0", {},
                                         [](const zemko::SqlRow& row) { return row.Integer(0); });
    EXPECT_GT(setAside.value_or(0), 1) << "The damaged entry is kept, rows and all";
}

} // namespace
} // namespace vela::test
