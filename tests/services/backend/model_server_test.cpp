#include "tests/services/backend/backend_test.h"
#include "tests/support/another_user.h"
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

// A loopback port answers whoever took it first, and the request holds the key and the chat.
TEST_F(AiModelServer, AServerOfAnotherUserIsSentNothingUnlessTheSettingsNameThatUser) {
    if (!test::CanRunAsAnotherUser())
        GTEST_SKIP() << "Only root can run a server as another user, and the tests do not run as "
                        "root here";
    const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\n\r\n"
                              R"(data: {"choices":[{"delta":{"content":"From the model"}}]})"
                              "\n\ndata: [DONE]\n\n";
    for (const QString user : {"", "nobody"}) {
        SCOPED_TRACE(user.toStdString());
        test::AnotherUsersServer other(0, answer);
        ASSERT_GT(other.Port(), 0);
        Restart({{"modelUrl", QString("http://127.0.0.1:%1/v1").arg(other.Port())},
                 {"modelUser", user},
                 {"modelKey", "secret"}});

        const QByteArray said = Act("chatWithAI", {{"chat", "Hi"}}).body;

        if (user.isEmpty()) {
            EXPECT_EQ(other.End().bytes, 0) << "Another user's server was sent the key and chat";
            EXPECT_TRUE(
                said.contains(QString("127.0.0.1:%1 is held by another user of this machine")
                                  .arg(other.Port())
                                  .toUtf8()))
                << said.toStdString();
            EXPECT_EQ(Credits(), 10);
        } else {
            EXPECT_GT(other.End().bytes, 0);
            EXPECT_EQ(said, "From the model");
        }
    }
}

} // namespace
} // namespace zemko::services
