#include "app/screens/sign_in/mail_popups.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {
namespace {

constexpr int kLimit = 1 << 20;
constexpr auto kTold = "The server's answer was too large";

/// A server that answers with more than any body may hold. The user is told that, and not to
/// check a connection that is fine, and nothing asks for the same answer again by itself.
class LargeAnswerJourney : public ChatJourney {
public:
    LargeAnswerJourney() { OverrideSettings("NetSettings", QJsonObject{{"maxBodyBytes", kLimit}}); }

    void OpenBots() { OpenTab("bots"); }
    void OpenCompanions() { OpenTab("companions"); }
    void OpenPrompts() { OpenTab("prompts"); }

    void PlayGame() {
        OpenTab("games");
        ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
        Click("buttonPlay");
    }

    void Generate() {
        OpenTab("image");
        Type("imageInput", "A paper boat");
        Click("imageSendButton");
    }

    void StartQuiz() {
        PlayGame();
        ASSERT_TRUE(Appears("ButtonStratGame"));
        Click("ButtonStratGame");
        Type("inputTopic", "Space");
        Click("ButtonNextSelectTopic");
    }

    // The categories are asked for as the main screen shows.
    void OpenCategories() {
        RestartToMain();
        OpenTab("image");
    }

    void SignIn() {
        LoginByEmailPopup::Show();
        Type("LoginByEmail/emailField", "ada@example.com");
        Type("LoginByEmail/passwordField", "secret");
        PressKey(Qt::Key_Return);
    }

    static QByteArray TooLarge() {
        return R"({"code": 0, "err": ")" + QByteArray(kLimit + 1024, 'x') + R"("})";
    }
};

struct Case {
    const char* name;
    const char* route;
    void (LargeAnswerJourney::*steps)();
};

class LargeAnswerFaultsJourney : public LargeAnswerJourney,
                                 public testing::WithParamInterface<Case> {};

TEST_P(LargeAnswerFaultsJourney, IsToldAsTooLargeAndNotAskedForAgain) {
    Services().router.Override(GetParam().route, {.body = TooLarge()});
    (this->*GetParam().steps)();
    ASSERT_TRUE(TextAppears(kTold));
    Screenshot(QString("too-large-") + GetParam().name);
    EXPECT_FALSE(ShowsText("connection"));
    EXPECT_TRUE(log.Contains(QString("longer than %1 bytes").arg(kLimit)));

    const auto asked = Services().router.Requests(GetParam().route).size();
    Advance(12);
    EXPECT_EQ(Services().router.Requests(GetParam().route).size(), asked);
}

INSTANTIATE_TEST_SUITE_P(
    , LargeAnswerFaultsJourney,
    testing::Values(Case{"bots", "getBotList", &LargeAnswerJourney::OpenBots},
                    Case{"companions", "getUserLoverList", &LargeAnswerJourney::OpenCompanions},
                    Case{"game", "playGame", &LargeAnswerJourney::PlayGame},
                    Case{"picture-job", "txt2img_v3", &LargeAnswerJourney::Generate},
                    Case{"picture-result", "getImageResultV3", &LargeAnswerJourney::Generate},
                    Case{"prompts", "infinite-prompts", &LargeAnswerJourney::OpenPrompts},
                    Case{"quiz", "generateQuizData", &LargeAnswerJourney::StartQuiz},
                    Case{"categories", "getTextToImageCategory",
                         &LargeAnswerJourney::OpenCategories},
                    Case{"sign-in", "signInWithPassword", &LargeAnswerJourney::SignIn}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

// At the start, where the splash would wait for ever.
TEST_F(LargeAnswerJourney, TheStartSaysSoForTheUsersDocumentAndTheBackendsLogin) {
    for (const char* route : {"documents/Users/", "/login"}) {
        SCOPED_TRACE(route);
        Services().router.Override(route, {.body = TooLarge()});
        Restart();
        ASSERT_TRUE(TextAppears(kTold));
        Screenshot(QString("too-large-start-") + (route[0] == '/' ? "login" : "document"));
        EXPECT_TRUE(log.Contains(QString("longer than %1 bytes").arg(kLimit)));
        EXPECT_FALSE(IsShown("Main"));
        const auto asked = Services().router.Requests(route).size();
        Advance(12);
        EXPECT_EQ(Services().router.Requests(route).size(), asked);
        Services().router.ClearOverrides();
        log.Clear();
    }
}

} // namespace
} // namespace vela::test
