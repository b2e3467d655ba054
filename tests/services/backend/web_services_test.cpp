#include "tests/services/backend/backend_test.h"

namespace zemko::services {
namespace {

class WebServices : public BackendTest {
protected:
    Answer Write(const QString& action, QJsonObject form) {
        form.insert("userId", "ann");
        return Post("/leaderboard/" + action + '?',
                    Enciphered(Json::Print(form), Settings::Load({}).leaderboardKey));
    }

    Answer Board(const QString& action, const QString& query) {
        return Get("/leaderboard/" + action + "?id=g:a&userId=ann&maxRow=5&" + query);
    }
};

TEST_F(WebServices, ABoardIsRankedAndPaged) {
    const Answer more = Board("more", "timeSpan=2&timeForm=1&fromRow=98");
    EXPECT_EQ(more["maxRange"], 100);
    EXPECT_EQ(more["scores"].toArray().size(), 2);
    EXPECT_EQ(more["scores"][0]["rank"], 99);
    EXPECT_TRUE(more["playerScore"].isUndefined());

    Write("reports-v3", {{"ids", R"(["g:b","g:a"])"}, {"score", "25000"}});
    Write("update", {{"id", "g:a"}, {"data", R"({"userName":"Ann","metadata":"{}"})"}});
    const Answer centre = Board("center", "timeSpan=3&timeForm=0");
    EXPECT_EQ(centre["scores"][2], centre["playerScore"]);
    EXPECT_EQ(centre["playerScore"]["userName"], "Ann");
    EXPECT_EQ(
        Board("range-scores", "minScore=25000&maxScore=25000&fromRow=0")["scores"][0]["userId"],
        "ann");

    EXPECT_EQ(Board("top", "timeSpan=0").status, 400);
    EXPECT_EQ(
        Post("/leaderboard/report-v3?", Enciphered(R"({"id":"g:a","userId":"ann","score":"1"})"))
            .status,
        400);
}

TEST_F(WebServices, APeriodKeepsTheBestScoreUnlessOverridden) {
    const auto report = [&](const QString& score, const QString& replace) {
        Write("report-v3",
              {{"id", "g:a"},
               {"score", score},
               {"override", R"({"$content":)" + replace + R"(,"$type":"System.Boolean"})"}});
        return Json::Read<quint64>(Board("top", "timeSpan=1&timeForm=0")["playerScore"]["value"]);
    };
    services->clock.SetNow(QDateTime({2030, 1, 1}, {12, 0}, Qt::UTC));
    report("18446744073709551615", "false");
    EXPECT_EQ(report("7", "false"), std::numeric_limits<quint64>::max());
    EXPECT_EQ(report("7", "true"), 7u);

    services->clock.Advance(std::chrono::hours(24));
    EXPECT_TRUE(Board("top", "timeSpan=1&timeForm=0")["playerScore"].isUndefined());
    EXPECT_EQ(Board("top", "timeSpan=1&timeForm=1")["playerScore"]["rank"], 101);
}

TEST_F(WebServices, PromptSearchRanksByWordsAndMovesOnByTheNumber) {
    const auto search = [&](const QString& text) {
        return Post("/prompt-search/api/infinite-prompts",
                    Json::Print(QJsonObject{{"text", text}}));
    };
    const Answer found = search("a winter lighth 0");
    EXPECT_EQ(found["prompts"][0]["prompt"], "A lighthouse on a frozen coast in winter");
    EXPECT_EQ(found["images"][0]["promptid"], found["prompts"][0]["id"]);
    EXPECT_LT(found["images"].toArray().size(), 10);
    EXPECT_EQ(search(" 10")["images"][0], search(" 0")["images"][10]);
    EXPECT_TRUE(search("zebra xylophone 0")["images"].toArray().isEmpty());
    EXPECT_TRUE(search("zebra xylophone 10")["prompts"].toArray().isEmpty());
    EXPECT_EQ(Post("/prompt-search/api/infinite-prompts", "{").status, 400);
}

TEST_F(WebServices, TrackingAndPromotionAnswer) {
    EXPECT_GT(Post("/tracking/openApp/?", "userID=0")["userID"].toString().size(), 1);
    EXPECT_EQ(Post("/tracking/openApp/?", "userID=42")["userID"], "42");
    EXPECT_EQ(Post("/tracking/boot_step?", "step=3").status, 200);
    EXPECT_EQ(Get("/get/geo")["country"], "US");
    const QJsonArray apps = Get("/igp/game-selections")["data"].toArray();
    EXPECT_GT(apps.size(), 1);
    for (const QJsonValue app : apps)
        EXPECT_FALSE(Download(app["IconUrl"]).isNull() || Download(app["ImageUrl"]).isNull());
}

} // namespace
} // namespace zemko::services
