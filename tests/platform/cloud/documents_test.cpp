/*
 * Checks that documents keep their values, their order and their access rules on the way to the
 * service and back. Each test signs in anonymously and works mostly on the user's own document,
 * reading it back through Stored. The later tests stop the service and let the app quit with an
 * update pending, which has to survive in the save file until the next run. StatusOf reduces a
 * task's outcome to a number, so refusals are compared by status.
 */
#include "platform/base/database.h"
#include "platform/ports/cloud/cloud_documents.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/services/services_test.h"

namespace zemko::test {
namespace {

using namespace std::chrono_literals;

struct Shop {
    qint64 stock = 0;
    QDateTime refresh;
    std::map<int, double> prices;
    std::optional<std::map<int, int>> sold;
    std::vector<QString> tags;
    bool open = false;

    bool operator==(const Shop&) const = default;
};
// Conversion code sees only the members listed here, so a new member has to be added to the list
// too.
BOOST_DESCRIBE_STRUCT(Shop, (), (stock, refresh, prices, sold, tags, open))

class CloudDocumentsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        userId = SignInAnonymously();
        own = "Users/" + userId;
    }

    static CloudDocuments& Documents() { return CloudDocuments::Ins(); }
    DocumentFields Stored() { return Await(Documents().Get(own)).value(); }

    // Success counts as 200 and a CloudError gives its own status, which is 0 when the service
    // could not be reached.
    template <class T>
    int StatusOf(const Task<T>& task) {
        try {
            Await(task);
            return 200;
        } catch (const CloudError& error) {
            return error.Status();
        }
    }

    QString userId;
    QString own;
};

TEST_F(CloudDocumentsTest, ValuesKeepTheirTypes) {
    // The stock is 2^53 + 1, which a double would round to 9007199254740992. The time carries
    // milliseconds, the price 50 is a whole number that must stay a double, and one tag looks like
    // a time but must stay text.
    const Shop shop{.stock = 9'007'199'254'740'993,
                    .refresh = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123),
                    .prices = {{-2, 50}, {3, 1.5}},
                    .tags = {"2024-01-01T00:00:00.000Z", "é✓"},
                    .open = true};
    Await(Documents().Set(
        own, {{"shop", ToDocumentValue(shop)}, {"empty", QVariantMap()}, {"limit", -qInf()}}));

    const DocumentFields stored = Stored();
    // Starts with sold filled in, though the stored shop has none. Reading must clear it, or the
    // comparison fails.
    Shop read{.sold = {{{1, 1}}}};
    EXPECT_TRUE(FromDocumentValue(stored["shop"], read));
    EXPECT_EQ(read, shop);
    EXPECT_EQ(stored["shop"].toMap()["refresh"].typeId(), QMetaType::QDateTime);
    EXPECT_EQ(stored["shop"].toMap()["prices"].toMap()["-2"].typeId(), QMetaType::Double);
    EXPECT_EQ(stored["empty"].typeId(), QMetaType::QVariantMap);
    EXPECT_EQ(stored["limit"].toDouble(), -qInf());
}

TEST_F(CloudDocumentsTest, AnUpdateReplacesOnlyItsPaths) {
    // An update needs an existing document and does not create one.
    EXPECT_EQ(StatusOf(Documents().Update(own, {{"a", 1}})), 404);
    Await(Documents().Set(own, {{"Stats", QVariantMap{{"1", 1}, {"2", 2}}},
                                {"Shops", QVariant()},
                                {"Arena", QVariantMap{{"old", 1}}}}));
    // A dot leads into a map, so Stats.2 leaves Stats.1 alone, and Shops turns from null into a
    // map. Arena is replaced whole, losing "old", and the deeper path then raises its Exp from 0
    // to 9. The key with a minus and a backtick must pass through unchanged.
    Await(Documents().Update(own, {{"Stats.2", 20},
                                   {"Stats.-3`", 30},
                                   {"Shops.5.Layer", 7},
                                   {"Arena", QVariantMap{{"Level", 1}, {"Exp", 0}}},
                                   {"Arena.Exp", 9}}));
    EXPECT_EQ(
        Json::Print(QJsonObject::fromVariantMap(Stored())),
        R"({"Arena":{"Exp":9,"Level":1},"Shops":{"5":{"Layer":7}},"Stats":{"-3`":30,"1":1,"2":20}})");
}

TEST_F(CloudDocumentsTest, MissingIsNotFailed) {
    // A missing document is an empty result, while a 404 for the request itself, as below, is an
    // error.
    EXPECT_FALSE(Await(Documents().Get(own)));
    for (const int status : {404, 500}) {
        Services().router.Override("/documents", {.status = status, .times = 1});
        EXPECT_EQ(StatusOf(Documents().Get(own)), status);
    }
    Services().Stop();
    EXPECT_EQ(StatusOf(Documents().Get(own)), 0);
}

TEST_F(CloudDocumentsTest, CallsKeepTheirOrderAcrossADelayAndAnExpiredToken) {
    Await(Documents().Set(own, {}));
    Services().clock.Advance(2h);
    // Only the first commit is held back. If the updates were sent side by side, the later ones
    // would overtake it and 1 would be written last.
    Services().router.Override(":commit", {.delay = 50ms, .times = 1});
    // The returned tasks are dropped, so the updates must run to their end without anyone awaiting
    // them.
    for (const int value : {1, 2, 3})
        Documents().Update(own, {{"value", value}});
    EXPECT_EQ(Stored()["value"], 3);
    EXPECT_EQ(log.Errors(), QStringList());
}

TEST_F(CloudDocumentsTest, AnUpdateCutOffByQuittingIsSentOnceInTheNextRun) {
    Await(Documents().Set(own, {{"online", 0}}));
    Services().Stop();
    // The update is made while the app is quitting and the service is down, so it can only arrive
    // if it was saved for the next run.
    Runtime::Current().quitting.Add(nullptr, [this] { Documents().Update(own, {{"online", 42}}); });
    Restart();
    Services().Start();
    EXPECT_EQ(Stored()["online"], 42);

    // If the saved update of 42 were still kept after being sent, the restart would send it again
    // and overwrite 43.
    Await(Documents().Update(own, {{"online", 43}}));
    Restart();
    EXPECT_EQ(Stored()["online"], 43);
}

TEST_F(CloudDocumentsTest, ADamagedOutboxIsSetAsideAndNotWrittenOver) {
    Await(Documents().Set(own, {{"online", 0}}));
    Services().Stop();
    Runtime::Current().quitting.Add(nullptr, [this] { Documents().Update(own, {{"online", 42}}); });
    StopRuntime();
    const QString file = dataDir.filePath("save.db");
    // Exactly one row must be damaged, which also proves that the outbox had been saved.
    ASSERT_EQ(DamageSealedRows(file, "entry = 'CloudOutbox'"), 1);
    const auto damaged = [&] {
        return Database(file)
            .First("SELECT sealed FROM rows WHERE entry = 'CloudOutbox' ORDER BY copy DESC", {},
                   [](const SqlRow& row) { return row.Blob(0); })
            .value();
    };
    const QByteArray before = damaged();
    StartRuntime();

    // The service is still stopped, so this second update needs the outbox too, and saving it must
    // leave the unreadable entry alone.
    Runtime::Current().quitting.Add(nullptr, [this] { Documents().Update(own, {{"online", 43}}); });
    Restart();
    EXPECT_EQ(damaged(), before) << "The entry that could not be read is kept as it was";
    Services().Start();
    EXPECT_EQ(Stored()["online"], 43);
}

TEST_F(CloudDocumentsTest, OthersMayOnlyAddToAnInviteList) {
    const QString list = "Invite-Rewards/" + userId + "/List";
    const auto inviter = CloudCredential::Google(R"({"sub": "inviter"})");
    // Linking lets the test return to this account later. It also ends the account's anonymous
    // state, so the next anonymous sign-in makes a separate guest.
    Await(CloudAuth::Ins().Link(inviter));
    const QString guest = SignInAnonymously();
    const QString invite = list + '/' + Await(Documents().Add(list, {{"InvitedId", guest}}));
    EXPECT_EQ(StatusOf(Documents().List(list)), 403);
    EXPECT_EQ(StatusOf(Documents().Set(invite, {})), 403);
    EXPECT_EQ(StatusOf(Documents().Delete({invite})), 403);
    EXPECT_EQ(StatusOf(Documents().Get(own)), 403);
    EXPECT_EQ(StatusOf(Documents().Set(own, {})), 403);
    // A path with ".." is refused as malformed, before the question of rights that gives 403
    // above.
    EXPECT_EQ(StatusOf(Documents().Add("Invite-Rewards/../List", {})), 400);

    Await(CloudAuth::Ins().SignIn(inviter));
    // One path of the two is not the inviter's to delete, so the whole call is refused. The invite
    // is still listed below.
    EXPECT_EQ(StatusOf(Documents().Delete({invite, "Users/" + guest})), 403);
    const auto invites = Await(Documents().List(list));
    ASSERT_EQ(invites.size(), 1);
    EXPECT_EQ(invites[0].fields["InvitedId"], guest);
    Await(Documents().Delete({list + '/' + invites[0].id}));
    EXPECT_TRUE(Await(Documents().List(list)).empty());
}

} // namespace
} // namespace zemko::test
