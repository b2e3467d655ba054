#include "tests/services/backend/backend_test.h"
#include "tests/support/test_server.h"

#include <future>

namespace zemko::services {
namespace {

class AiModelServer : public BackendTest {
protected:
    AiModelServer() {
        model.http.Post("/v1/.*",
                        [this](const httplib::Request& request, httplib::Response& response) {
                            seen = request;
                            response.status = status;
                            response.set_content(reply.toStdString(), "text/event-stream");
                        });
        Restart({{"modelUrl", model.Url("/v1")}, {"modelKey", "secret"}, {"chatModel", "small"}});
    }

    void Say(const QStringList& pieces) {
        reply.clear();
        for (const QString& piece : pieces)
            reply += R"(data: {"choices":[{"delta":{"content":)" + Json::Print(piece) + "}}]}\n\n";
        reply += "data: [DONE]\n\n";
    }

    int status = 200;
    QByteArray reply;
    httplib::Request seen;
    test::TestServer model;
};

TEST_F(AiModelServer, GetsThePersonaAndOnlyItsHistory) {
    Say({"Try ", "soup."});
    Act("chatWithAI", {{"chat", "Elsewhere"}});
    EXPECT_EQ(Act("chatWithBot", {{"chat", "Dinner?"}, {"personality", "Chef Marco"}}).body,
              "Try soup.");
    Act("chatWithBot", {{"chat", "Which?"}, {"personality", "Chef Marco"}});

    EXPECT_EQ(seen.path, "/v1/chat/completions");
    EXPECT_EQ(seen.get_header_value("Authorization"), "Bearer secret");
    const QJsonValue sent = Json::Parse(QByteArray::fromStdString(seen.body));
    EXPECT_EQ(sent["model"], "small");
    std::vector<std::string> contents;
    for (const QJsonValue message : sent["messages"].toArray())
        contents.push_back(message["content"].toString().toStdString());
    EXPECT_THAT(contents, testing::ElementsAre(testing::HasSubstr("Chef Marco"), "Dinner?",
                                               "Try soup.", "Which?"));
}

TEST_F(AiModelServer, MakesQuizzesAndPictures) {
    Say({R"(Sure: [{"question":"Q","options":["a","b"],"answer":2},)",
         R"({"question":"Bad","options":["a"],"answer":3}] Enjoy!)"});
    EXPECT_EQ(Act("generateQuizData", {{"number", "2"}})["data"].toArray().size(), 1);

    reply = R"({"data":[{"b64_json":")" + Base64(Filled(Qt::blue)).toLatin1() + "\"}]}";
    EXPECT_EQ(Download(Act("txt2img_v2", {{"text", "sea"}})["data"]["output"][0]).size(),
              QSize(60, 40));
    EXPECT_EQ(Act("img2img_v3", {{"text", "sea"}, {"base64Img", Base64(Filled(Qt::red))}})["code"],
              0);
    EXPECT_EQ(seen.path, "/v1/images/edits");
    EXPECT_EQ(seen.get_file_value("prompt").content, "sea");
    EXPECT_EQ(
        Decode(QByteArray::fromStdString(seen.get_file_value("image").content)).pixelColor(0, 0),
        Qt::red);
}

TEST_F(AiModelServer, ItsFailureIsReadableAndFree) {
    const auto expectFailures = [&] {
        for (const QByteArray& text :
             {Act("chatWithAI", {{"chat", "Hi"}}).body, Act("txt2img_v3", {{"text", "sea"}}).body,
              Act("generateQuizData").body}) {
            EXPECT_TRUE(text.contains("The model server")) << text.toStdString();
            EXPECT_FALSE(text.contains("secret"));
        }
        EXPECT_EQ(Credits(), 10);
    };
    reply = "data: {\"error\":{\"message\":\"wrong key: secret\"}}\n";
    expectFailures();
    status = 401;
    expectFailures();
    Restart({{"modelUrl", "http://127.0.0.1:1"}});
    expectFailures();
}

TEST_F(AiModelServer, StoppingDoesNotWaitForIt) {
    std::promise<void> asked;
    std::promise<void> stopped;
    test::TestServer slow;
    slow.http.Post("/v1/.*", [&](const httplib::Request&, httplib::Response&) {
        asked.set_value();
        EXPECT_EQ(stopped.get_future().wait_for(std::chrono::seconds(20)),
                  std::future_status::ready);
    });
    Restart({{"modelUrl", slow.Url("")}});
    auto job = std::async(std::launch::async, [&] { return Act("txt2img_v3", {{"text", "sea"}}); });
    asked.get_future().wait();
    services->Stop();
    stopped.set_value();
    job.wait();
    Restart();
    EXPECT_EQ(Credits(), 10);
}

} // namespace
} // namespace zemko::services
