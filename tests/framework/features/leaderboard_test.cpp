/*
 * Tests the leaderboard client against a local router: the form of its requests, its cache of
 * lists, and answers that come late or fail. A load answers from the cache, joins a request under
 * way or sends a new one. A submission drops the lists it makes stale, and so does a change of
 * user. The recorded requests tell a cached answer from a fetched one, which is why many checks
 * count them.
 */
#include "framework/data/records/user_data.h"
#include "framework/features/leaderboard/leaderboard.h"
#include "platform/base/xxtea.h"
#include "tests/support/data/records_test.h"
#include "tests/support/services/services_test.h"

namespace zemko::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using namespace std::chrono_literals;
using Span = LeaderboardTimespan;

constexpr auto kBoard = "weekly_pts";

// A small metadata type with one described member, for the calls that take or return metadata as
// an object.
struct Hat {
    int size = 0;
};
BOOST_DESCRIBE_STRUCT(Hat, (), (size))

class LeaderboardTest : public WithRecords<ServicesTest> {
protected:
    // The game id is put before the board name in requests, as in "g1:weekly_pts", while callers
    // pass the bare name.
    LeaderboardTest() {
        UseProfile(R"({"leaderboardUrl": "{local}"})");
        OverrideSettings("GlobalConfig", R"({"gameId": "g1"})");
    }

    void OnRuntimeStarted() override {
        WithRecords<ServicesTest>::OnRuntimeStarted();
        UserData::SetUserId("u7");
        UserData::SetUserName("Ada");
    }

    // Counts from the last ClearRequests, so a loop that clears them can expect the same number in
    // each round.
    int Sent(const QString& action) {
        return static_cast<int>(Services().router.Requests("/leaderboard/" + action).size());
    }

    /// The JSON text that the last write of that action enciphered.
    QString LastForm(const QString& action) {
        // Await the write before calling this, since it reads the newest recorded request.
        const auto requests = Services().router.Requests("/leaderboard/" + action);
        EXPECT_FALSE(requests.empty());
        const auto fields = services::ParseFields(requests.back().body);
        EXPECT_EQ(fields.value("enc"), "1");
        // The data field is Base64 around the XXTEA ciphertext. When the key does not fit, the
        // fallback text below is returned, so the comparison fails with a readable reason.
        const auto plain = Xxtea::Decrypt(QByteArray::fromBase64(fields.value("data").toLatin1()),
                                          LeaderboardSettings::Ins().formKey.toUtf8());
        return QString::fromUtf8(plain.value_or("not enciphered with the form key"));
    }

    static QStringList Users(const Leaderboard::Scores& rows) {
        QStringList users;
        for (const LeaderboardScore& row : rows)
            users.append(row.UserId());
        return users;
    }

    /// An answer of `count` made-up rows from `from` on.
    static QByteArray Rows(int from, int count, int maxRange = 100) {
        // Ranks start at 1 while the numbers in the user ids start at 0: Rows(25, 3) gives p25 to
        // p27 with ranks 26 to 28.
        QJsonArray rows;
        for (int index = from; index < from + count; ++index)
            rows.append(QJsonObject{{"userId", QString("p%1").arg(index)}, {"rank", index + 1}});
        return QJsonDocument(QJsonObject{{"code", 0}, {"scores", rows}, {"maxRange", maxRange}})
            .toJson();
    }
};

TEST_F(LeaderboardTest, WritesEncipherTheirFieldsInOrderAsStrings) {
    Await(Leaderboard::SubmitScoreAsync(kBoard, 1500));
    // The whole text is compared, so the order of the fields counts, and so does the score being a
    // string and not a number. The override flag is itself JSON text inside a string.
    EXPECT_EQ(LastForm("report-v3"),
              R"({"id":"g1:weekly_pts","score":"1500","userId":"u7","metadata":"",)"
              R"("override":"{\"$content\":false,\"$type\":\"System.Boolean\"}"})");

    Await(Leaderboard::SubmitScoreAsync(QStringList{"a", "b", "c"}, 7, "", true));
    // The list of boards travels as JSON text in one field, with the game id before each name.
    EXPECT_EQ(LastForm("reports-v3"),
              R"({"ids":"[\"g1:a\",\"g1:b\",\"g1:c\"]","score":"7","userId":"u7","metadata":"",)"
              R"("override":"{\"$content\":true,\"$type\":\"System.Boolean\"}"})");

    Await(Leaderboard::UpdateUserData(kBoard, R"({"hat":1})"));
    // The data field is JSON text inside JSON, and the metadata lies one level deeper, hence the
    // triple backslashes. The value 0 and rank -1 are sent although 1500 was submitted before.
    EXPECT_EQ(
        LastForm("update"),
        R"({"id":"g1:weekly_pts","userId":"u7","data":"{\"userId\":\"u7\",)"
        R"(\"userName\":\"Ada\",\"value\":0,\"rank\":-1,\"metadata\":\"{\\\"hat\\\":1}\"}"})");

    // Nothing to say sends nothing.
    Await(Leaderboard::UpdateMetaData(kBoard, ""));
    EXPECT_EQ(Sent("update-meta"), 0);
    // The fields travel in the body, so the query stays empty and the target ends in a bare
    // question mark.
    for (const auto& request : Services().router.Requests("/leaderboard/"))
        EXPECT_TRUE(request.target.endsWith(request.path.toUtf8() + '?'))
            << request.target.toStdString();
    EXPECT_EQ(Services().router.UnknownRequests(), QStringList());
}

TEST_F(LeaderboardTest, ScoresKeepAllSixtyFourBits) {
    // 2^53 + 1 = 9007199254740993 is the first whole number that a double cannot hold; a score
    // read as a double would come back as 9007199254740992. The other value is the largest that 64
    // bits hold.
    for (const quint64 score : {(quint64(1) << 53) + 1, std::numeric_limits<quint64>::max()}) {
        // Read once the report is answered: a request that has only arrived may not be stored.
        Await(Leaderboard::SubmitScoreAsync(QString(kBoard), score, {}, true));
        ASSERT_EQ(Sent("report-v3"), 1);
        const auto own = Await(Leaderboard::LoadMyScore(kBoard, Span::AllTime));
        ASSERT_TRUE(own);
        EXPECT_EQ(own->Value(), score);
        EXPECT_EQ(own->Rank(), 1);
        // Without this the next round would count two reports.
        Services().router.ClearRequests();
    }
}

TEST_F(LeaderboardTest, ReadersOfAListInFlightShareOneRequest) {
    const auto first = Leaderboard::LoadTopScores(kBoard, Span::Weekly);
    // Asked before the first answer is in, so it must join the request under way.
    const auto second = Leaderboard::LoadTopScores(kBoard, Span::Weekly);
    const auto rows = Await(first);
    EXPECT_EQ(rows.size(), 25u);
    EXPECT_EQ(Await(second), rows);
    EXPECT_EQ(Sent("top"), 1);

    // The cached list answers without asking.
    EXPECT_EQ(Await(Leaderboard::LoadTopScores(kBoard, Span::Weekly)), rows);
    EXPECT_EQ(Sent("top"), 1);
    EXPECT_THAT(Services().router.Requests("/leaderboard/top").front().Query().value("id"),
                "g1:weekly_pts");
}

TEST_F(LeaderboardTest, PagesFollowEachOtherUntilTheListIsWhole) {
    Leaderboard::Scores all = Await(Leaderboard::LoadTopScores(kBoard, Span::Daily));
    // The first load brings 25 rows, and three pages more make 100. The list is then known to be
    // whole without a fourth, empty page.
    while (!Leaderboard::HasAllScores(kBoard, Span::Daily, LeaderboardTimeForm::Current)) {
        const auto page = Await(Leaderboard::LoadMoreScores(kBoard, Span::Daily));
        ASSERT_FALSE(page.empty());
        all.insert(all.end(), page.begin(), page.end());
    }
    ASSERT_EQ(all.size(), 100u);
    for (int index = 0; index < 100; ++index)
        EXPECT_EQ(all[index].Rank(), index + 1);
    const auto more = Services().router.Requests("/leaderboard/more");
    ASSERT_EQ(more.size(), 3u);
    // The pages start at rows 25, 50 and 75, counted from 0, so the last one asked for is 75.
    EXPECT_EQ(more.back().Query().value("fromRow"), "75");
    EXPECT_EQ(more.back().Query().value("timeSpan"), "1");

    // A whole list asks no more.
    EXPECT_TRUE(Await(Leaderboard::LoadMoreScores(kBoard, Span::Daily)).empty());
    EXPECT_EQ(Sent("more"), 3);
}

TEST_F(LeaderboardTest, AFailedReadLeavesNothingCachedAndAFailedPageEndsTheList) {
    Services().router.Override("/leaderboard/top", {.status = 500, .times = 1});
    EXPECT_TRUE(Await(Leaderboard::LoadTopScores(kBoard, Span::Weekly)).empty());
    // The failed answer was not kept as an empty list, so this read asks the server again and gets
    // the rows.
    EXPECT_FALSE(Await(Leaderboard::GetLeaderboardAsync(kBoard, Span::Weekly))->Scores().empty());
    EXPECT_EQ(Sent("top"), 2);

    Services().router.Override("/leaderboard/more", {.body = "null", .times = 1});
    // An unusable page counts as the end of the list. The next call then returns empty without a
    // request, which stops a reader that keeps asking for more.
    EXPECT_TRUE(Await(Leaderboard::LoadMoreScores(kBoard, Span::Weekly)).empty());
    EXPECT_TRUE(Leaderboard::HasAllScores(kBoard, Span::Weekly, LeaderboardTimeForm::Current));
    EXPECT_TRUE(Await(Leaderboard::LoadMoreScores(kBoard, Span::Weekly)).empty());
    EXPECT_EQ(Sent("more"), 1);
}

TEST_F(LeaderboardTest, ARangeListIsWholeOnlyAfterAShortPage) {
    struct Case {
        int firstPage;
        bool whole;
    };
    // A full page of 25 may have more behind it, and 24 rows mean the end. An empty first page
    // does not mark the list as whole.
    for (const auto& [firstPage, whole] : {Case{25, false}, Case{24, true}, Case{0, false}}) {
        Services().router.Override("/leaderboard/range-scores",
                                   {.body = Rows(0, firstPage), .times = 1});
        // The upper bound differs in each case, 1025, 1024 and 1000, which keeps the three lists
        // apart in the cache.
        const quint64 max = 1000 + firstPage;
        EXPECT_EQ(Await(Leaderboard::LoadScoresByRange(kBoard, 10, max)).size(), firstPage);
        EXPECT_EQ(Leaderboard::HasAllScoresByRange(kBoard, 10, max), whole) << firstPage;
    }
    const auto query = Services().router.Requests("/leaderboard/range-scores").front().Query();
    // A range list belongs to neither a user nor a period, so its query names neither.
    EXPECT_FALSE(query.contains("userId"));
    EXPECT_FALSE(query.contains("timeSpan"));

    // Continues the list of the first case, whose bounds were 10 and 1025. Three rows are a short
    // page, so the list is whole now.
    Services().router.Override("/leaderboard/range-scores", {.body = Rows(25, 3), .times = 1});
    EXPECT_THAT(Users(Await(Leaderboard::LoadMoreScoresByRange(kBoard, 10, 1025))),
                ElementsAre("p25", "p26", "p27"));
    EXPECT_TRUE(Leaderboard::HasAllScoresByRange(kBoard, 10, 1025));
}

TEST_F(LeaderboardTest, TheLastRankOutlivesASubmission) {
    EXPECT_EQ(Leaderboard::GetLastRank(kBoard, Span::Weekly), -1);
    Await(Leaderboard::SubmitScoreAsync(kBoard, 4000));
    // 50 rows are asked for, but the request is cut down to 21.
    EXPECT_EQ(Await(Leaderboard::LoadCenterScores(kBoard, Span::Weekly, 50)).size(), 21u);
    EXPECT_EQ(Services().router.Requests("/leaderboard/center").front().Query().value("maxRow"),
              "21");
    const int rank = Leaderboard::GetLastRank(kBoard, Span::Weekly);
    EXPECT_GT(rank, 0);
    EXPECT_TRUE(Leaderboard::HaveMyScore(kBoard, Span::Weekly));

    Await(Leaderboard::SubmitScoreAsync(kBoard, 1'000'000));
    // The submission drops the cached own score, since its rank may be out of date, but keeps the
    // last rank as the place to measure a climb from.
    EXPECT_FALSE(Leaderboard::HaveMyScore(kBoard, Span::Weekly));
    EXPECT_EQ(Leaderboard::GetLastRank(kBoard, Span::Weekly), rank);
    EXPECT_EQ(Await(Leaderboard::LoadMyScore(kBoard, Span::Weekly))->Rank(), 1);
}

TEST_F(LeaderboardTest, AnAnswerFromBeforeAClearOrAnotherUserIsDropped) {
    const auto stale = Leaderboard::LoadTopScores(kBoard, Span::Weekly);
    // The request is still under way here. Its reader gets an empty list, and the load below has
    // to send a second request.
    Leaderboard::RemoveAllCached(kBoard);
    EXPECT_TRUE(Await(stale).empty());
    EXPECT_FALSE(Leaderboard::HasAllScores(kBoard, Span::Weekly, LeaderboardTimeForm::Current));

    Await(Leaderboard::LoadTopScores(kBoard, Span::Weekly));
    EXPECT_EQ(Sent("top"), 2);
    UserData::SetUserId("someone-else");
    EXPECT_FALSE(Leaderboard::HasAllScores(kBoard, Span::Weekly, LeaderboardTimeForm::Current));
    Await(Leaderboard::LoadTopScores(kBoard, Span::Weekly));
    // A third request shows that the rows cached for u7 do not serve the next user.
    EXPECT_EQ(Sent("top"), 3);
}

TEST_F(LeaderboardTest, AReaderAfterASubmissionGetsTheBoardWithTheScore) {
    struct Case {
        const char* action;
        std::function<Task<Leaderboard::Scores>()> load;
    };
    const Case cases[] = {
        // The first centred list of all, whose row count no load has recorded yet.
        {"center", [] { return Leaderboard::LoadCenterScores(kBoard, Span::Weekly, 5); }},
        {"top", [] { return Leaderboard::LoadTopScores(kBoard, Span::Weekly); }},
        {"range-scores", [] { return Leaderboard::LoadScoresByRange(kBoard, 0, 2'000'000); }},
    };
    // Each case runs a full round: a read held back, a submission, a second read, then the release
    // of the first answer.
    for (const auto& [action, load] : cases) {
        // The board as it stood before the score, held on its way until the score is in and
        // another reader waits for the same list.
        Services().router.Override(QString("/leaderboard/") + action,
                                   {.body = Rows(0, 5), .delay = 10min, .times = 1});
        const auto before = load();
        // The read must have reached the router before the score goes in; otherwise it could be
        // answered with the new score and prove nothing.
        ASSERT_TRUE(Eventually([&] { return Services().router.Stalled() == 1; })) << action;
        Await(Leaderboard::SubmitScoreAsync(kBoard, 1'000'000));
        // Must not join the held request, whose rows p0 to p4 lack the new score.
        const auto after = load();
        Services().router.ClearOverrides();

        EXPECT_THAT(Users(Await(after)), Contains("u7")) << action;
        EXPECT_TRUE(Await(before).empty()) << action;
        // The late answer must not have replaced the newer list in the cache. This read comes from
        // the cache, so the count stays at two.
        EXPECT_THAT(Users(Await(load())), Contains("u7")) << action;
        EXPECT_EQ(Sent(action), 2) << action;
        Services().router.ClearRequests();
    }
}

TEST_F(LeaderboardTest, AListReadWhileAScoreIsOnItsWayIsReadAgainOnceItIsIn) {
    struct Case {
        const char* action;
        std::function<void(quint64)> submit;
    };
    // Three ways to submit, which must all drop the cached score once the report is in.
    const Case cases[] = {
        {"report-v3", [](quint64 score) { Leaderboard::SubmitScore(kBoard, score); }},
        {"report-v3", [](quint64 score) { Leaderboard::SubmitScoreAsync(kBoard, score); }},
        {"reports-v3",
         [](quint64 score) { Leaderboard::SubmitScoreAsync(QStringList{kBoard}, score); }},
    };
    quint64 score = 10;
    Await(Leaderboard::SubmitScoreAsync(kBoard, score));
    for (const auto& [action, submit] : cases) {
        Services().router.Override(QString("/leaderboard/") + action, {.delay = 10min, .times = 1});
        // The variable keeps the old score until the report is released: in the first round 100 is
        // on its way while 10 is still the stored one.
        submit(score * 10);
        ASSERT_TRUE(Eventually([&] { return Services().router.Stalled() == 1; })) << action;
        // Puts the old score into the cache while the report is held, which is the entry that must
        // not survive.
        EXPECT_EQ(Await(Leaderboard::LoadMyScore(kBoard, Span::Weekly))->Value(), score) << action;
        Services().router.ClearOverrides();
        score *= 10;

        // Waits for the report to be answered. A drop made just when the report was sent would
        // come before the read above and leave the old score cached.
        ASSERT_TRUE(Eventually([&] { return !Leaderboard::HaveMyScore(kBoard, Span::Weekly); }))
            << action;
        EXPECT_EQ(Await(Leaderboard::LoadMyScore(kBoard, Span::Weekly))->Value(), score) << action;
    }
}

TEST_F(LeaderboardTest, NamesAndMetadataPatchTheOwnRowsOfTheRunningPeriod) {
    Await(Leaderboard::SubmitScoreAsync(kBoard, 3000));
    Await(Leaderboard::LoadCenterScores(kBoard, Span::Weekly, 5));
    UserData::SetUserName("Grace");
    Await(Leaderboard::UpdateName(kBoard));
    // The new name is written into the cached row, so no second centre request is needed to see
    // it.
    EXPECT_EQ(Await(Leaderboard::LoadMyScore(kBoard, Span::Weekly))->UserName(), "Grace");
    EXPECT_EQ(Sent("center"), 1);

    // A null object is refused before a request is sent.
    EXPECT_THROW(Await(Leaderboard::UpdateMetaData<QString>(kBoard, static_cast<Hat*>(nullptr))),
                 Error);
    EXPECT_EQ(Sent("update-meta"), 0);
}

TEST(LeaderboardScoreTest, TheMetadataIsParsedOnce) {
    LeaderboardScore row("u", "n", 1, R"({"size": 3})");
    const auto first = row.GetMetaObject<Hat>();
    row.UpdateMetadata(R"({"size": 4})");
    // The parsed object is kept with the row, so a later change of the text does not reach it and
    // the size stays 3.
    EXPECT_EQ(row.GetMetaObject<Hat>(), first);
    EXPECT_EQ(first->size, 3);
    // The kept object is a Hat, and asking for another type throws.
    EXPECT_THROW(row.GetMetaObject<int>(), Error);
    EXPECT_EQ(LeaderboardScore().GetMetaObject<Hat>(), nullptr);
    // Reads as rank, user and value; -1 stands for a row without a rank.
    EXPECT_EQ(row.ToString(), "-1:u:1");
}

} // namespace
} // namespace zemko::test
