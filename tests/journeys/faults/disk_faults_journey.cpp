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
        EXPECT_TRUE(TextAppears("could not be saved"));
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

} // namespace
} // namespace vela::test
