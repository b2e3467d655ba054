#include "framework/data/store/local_data.h"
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

/// Which rows of the chat record a fault changes a byte of, and what the next start tells.
struct Damage {
    const char* name;
    const char* rows;
    const char* notice;
};

class DamagedChatJourney : public DiskFaultsJourney, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedChatJourney, CostsOnlyWhatCannotBeReadAndKeepsIt) {
    Ask("Worth keeping");
    Ask("Worth keeping too");
    QStringList expected = Saved();
    ASSERT_GE(expected.size(), 4);
    StopRuntime();
    const QString where = "entry = '" + zemko::LocalData::EncodeString("UserChatSaveData") +
                          "' AND copy = 0 AND " + GetParam().rows;
    const QString file = dataDir.filePath("save.db");
    const int damaged = zemko::test::DamageSealedRows(file, where);
    ASSERT_GE(damaged, 1);
    QSet<QByteArray> damagedBytes;
    zemko::Database(file).ForEach("SELECT sealed FROM rows WHERE " + where.toStdString(), {},
                                  [&](const zemko::SqlRow& row) { damagedBytes << row.Blob(0); });
    if (damaged == 1)
        expected.removeAt(2);
    else
        expected.clear();

    StartRuntime();
    WaitForMain();
    Screenshot(damaged == 1 ? "save-rows-set-aside" : "save-unreadable");
    EXPECT_TRUE(TextAppears(GetParam().notice));
    EXPECT_EQ(Saved(), expected);
    if (!expected.isEmpty())
        EXPECT_TRUE(TextAppears(expected.back()));
    Ask("A new start");
    RestartToMain();
    EXPECT_EQ(Saved().mid(0, expected.size()), expected) << "Nothing more is lost later";
    StopRuntime();

    QSet<QByteArray> kept;
    zemko::Database(file).ForEach("SELECT sealed FROM rows WHERE copy > 0", {},
                                  [&](const zemko::SqlRow& row) { kept << row.Blob(0); });
    EXPECT_TRUE(kept.contains(damagedBytes)) << "What could not be read is kept as it was";
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedChatJourney,
    testing::Values(Damage{"OneRow",
                           "key = (SELECT key FROM rows WHERE list = 'ChatTexts' AND copy = 0 "
                           "ORDER BY key LIMIT 1 OFFSET 2) AND list = 'ChatTexts'",
                           "1 damaged saved item was set aside"},
                    Damage{"EveryRow", "1", "damaged and set aside"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vela::test
