#include "tests/services/backend/backend_test.h"

namespace zemko::services {
namespace {

using AiContent = BackendTest;

TEST_F(AiContent, BotsAnswerInCharacterAndEnterTheLog) {
    const QJsonObject form{{"chat", "Hello"}, {"personality", "Chef Marco"}};
    const QByteArray first = Act("chatWithBot", form).body;
    EXPECT_THAT(first.toStdString(),
                testing::AllOf(testing::HasSubstr("spaghetti"), testing::HasSubstr("no AI model")));
    EXPECT_NE(Act("chatWithBot", form).body, first);

    const QJsonArray log = Data("getUserChatLog").toArray();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0]["role"], "user");
    EXPECT_EQ(log[1]["content"], QString(first));
    SignIn("bob");
    EXPECT_EQ(Data("getUserChatLog"), QJsonArray());
}

TEST_F(AiContent, ACompanionBelongsToItsMaker) {
    const QJsonValue made = Act("createLover", {{"userName", "Ann"},
                                                {"botName", "Zoe"},
                                                {"role", "Friend"},
                                                {"personality", "Calm"},
                                                {"hobby", "Yoga"},
                                                {"gender", "1"},
                                                {"avatar", "3"}})["data"];
    EXPECT_EQ(made["avatar"], "3");
    const QJsonObject form{{"botId", made["_id"]}, {"chat", "Hi"}};

    SignIn("bob");
    EXPECT_EQ(Act("chatWithLover", form).status, 404);
    EXPECT_EQ(Act("deleteLover", form).status, 404);
    EXPECT_EQ(Act("chatWithLover", {{"botId", "65389c119ba915233d6b3756"}, {"chat", "Hi"}}).status,
              200);

    Restart();
    EXPECT_EQ(Data("getUserLoverList"), QJsonArray{made});
    EXPECT_TRUE(Act("chatWithLover", form).body.contains("Zoe"));
    EXPECT_EQ(Act("deleteLover", form)["code"], 0);
    EXPECT_EQ(Data("getUserLoverList"), QJsonArray());
}

TEST_F(AiContent, SpeechIsMp3AndFollowsTextAndVoice) {
    const auto speak = [&](const QString& text, const QString& language, const QString& voice) {
        return Act("textToVoice", {{"text", text},
                                   {"languageCode", language},
                                   {"voiceName", voice}})["data"]["data"]
            .toArray();
    };
    const QJsonArray hello = speak("Hello", "en-US", "en-US-Neural2-A");
    ASSERT_GT(hello.size(), 1000);
    EXPECT_EQ(hello[0], 0xFF);
    EXPECT_GT(speak("Xin chào, hôm nay bạn thế nào?", "vi-VN", "vi-VN-Neural2-D").size(),
              hello.size());
    EXPECT_GT(speak("Hello", "../../etc/passwd", "").size(), 1000);
}

TEST_F(AiContent, AJobFinishesAfterAFewPollsAndEntersTheHistory) {
    const QJsonValue job =
        Act("txt2img_v3", {{"text", "a castle"}, {"styleCategoryId", "painting-oil"}})["data"];
    const QString poll = QString("getImageResultV3/key=%1&taskId=%2")
                             .arg(job["key"].toString(), job["batchTaskId"].toString());
    EXPECT_NE(Data(poll)["taskStatus"], 22);
    Data(poll);
    const QJsonValue result = Data(poll);
    EXPECT_EQ(result["taskStatus"], 22);
    const QImage first = Download(result["images"][0]["original"]);
    EXPECT_EQ(first.size(), QSize(768, 768));
    EXPECT_NE(first, Download(result["images"][1]["original"]));
    EXPECT_EQ(Credits(), 8);

    Restart();
    const QJsonValue page = Data("getUserTxt2ImageLog/page=2&limit=1");
    EXPECT_EQ(page["totalPages"], 2);
    EXPECT_EQ(Download(page["docs"][0]["imageData"]), first);
    EXPECT_EQ(Data("getUserImg2ImageLog/page=1&limit=12")["totalDocs"], 0);
    SignIn("bob");
    EXPECT_EQ(Get("/ai/" + poll).status, 404);
}

TEST_F(AiContent, StrengthDecidesHowMuchOfTheUploadIsLeft) {
    const auto green = [&](const QString& strength) {
        const Answer answer = Act("img2img", {{"text", "night"},
                                              {"base64Img", Base64(Filled(Qt::green))},
                                              {"imageStrength", strength}});
        return Decode(QByteArray::fromBase64(answer["data"].toString().toLatin1()))
            .pixelColor(5, 5)
            .green();
    };
    EXPECT_EQ(green("0"), 255);
    EXPECT_GT(green("0.3"), green("0.9") + 50);
    EXPECT_EQ(
        Download(Data("getUserImg2ImageLog/page=1&limit=12")["docs"][0]["imageOrigin"]).size(),
        QSize(60, 40));
}

TEST_F(AiContent, OpeningTheQuizPaysForItsFirstRound) {
    Act("playGame", {{"gameId", Data("getGameList")[0]["gameId"]}});
    const QJsonObject form{{"topic", "Food"}, {"number", "5"}, {"language", "English"}};
    const QJsonArray questions = Act("generateQuizData", form)["data"].toArray();
    EXPECT_EQ(Credits(), 9);
    QStringList answers;
    for (const QJsonValue question : questions)
        answers.append(question["options"][question["answer"].toInt() - 1].toString());
    EXPECT_THAT(answers, testing::UnorderedElementsAre("Avocado", "Vietnam", "Soya beans", "Crocus",
                                                       "Chickpeas"));
    Act("generateQuizData", form);
    EXPECT_EQ(Credits(), 8);
}

TEST_F(AiContent, EveryLinkInTheCatalogueIsAPictureOfItsOwn) {
    QJsonArray links;
    const auto collect = [&](const QJsonValue& list, const char* key) {
        for (const QJsonValue entry : list.toArray())
            links.append(entry[key]);
    };
    collect(Data("getBotList"), "avatar");
    collect(Act("searchImagePrompt", {{"searchText", ""}})["data"], "image");
    for (const QJsonValue category : Data("getTextToImageCategory").toArray())
        collect(category["children"][0]["options"], "image");
    EXPECT_GE(links.size(), 24 + 60 + 20);

    QSet<QByteArray> pictures;
    for (const QJsonValue link : std::as_const(links)) {
        const QByteArray bytes = Get(link.toString()).body;
        EXPECT_FALSE(Decode(bytes).isNull()) << link.toString().toStdString();
        pictures.insert(bytes);
    }
    EXPECT_EQ(pictures.size(), links.size());
}

TEST_F(AiContent, RetiredActionsHaveFixedAnswers) {
    EXPECT_EQ(Data("getLocationConfig/1")["locationId"], 1);
    EXPECT_EQ(Act("attackOtherBuilding")["data"]["success"], true);
}

} // namespace
} // namespace zemko::services
