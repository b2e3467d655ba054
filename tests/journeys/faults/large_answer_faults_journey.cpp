#include "app/chat/bots/role_bot_selector.h"
#include "app/chat/companions/ai_lovers_manager.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/screens/sign_in/login_popups.h"
#include "app/screens/sign_in/mail_popups.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/held_back.h"

#include <future>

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

    void Register() {
        LoginPopup::Show();
        Click("Login/createAccountButton");
        Type("RegisterWithMail/emailField", "ada@example.com");
        Type("passwordField", "secret");
        Type("rePasswordField", "secret");
        Click("createButton");
    }

    void Reset() {
        LoginByEmailPopup::Show();
        Click("LoginByEmail/forgotPasswordButton");
        Type("ForgotPass/emailField", "ada@example.com");
        Click("resetButton");
    }

    static QByteArray TooLarge() {
        return R"({"code": 0, "err": ")" + QByteArray(kLimit + 1024, 'x') + R"("})";
    }
};

struct Case {
    const char* name;
    const char* route;
    void (LargeAnswerJourney::*steps)();
    /// What is told, where the screen tells a failure in its own words.
    QString told = kTold;
};

/// What the request says of it.
QString Refusal() {
    return QString("The answer is longer than %1 bytes").arg(kLimit);
}

/// A notice that tells an error, cut into lines as every notice is.
QString ErrorNotice(const QString& error) {
    return MiniNotificationPopup::InsertNewlines("Error: " + error);
}

class LargeAnswerFaultsJourney : public LargeAnswerJourney,
                                 public testing::WithParamInterface<Case> {};

TEST_P(LargeAnswerFaultsJourney, IsToldAsTooLargeAndNotAskedForAgain) {
    Services().router.Override(GetParam().route, {.body = TooLarge()});
    (this->*GetParam().steps)();
    ASSERT_TRUE(TextAppears(GetParam().told));
    Screenshot(QString("too-large-") + GetParam().name);
    EXPECT_FALSE(ShowsText("connection"));
    EXPECT_TRUE(log.Contains(Refusal()));

    const auto asked = Services().router.Requests(GetParam().route).size();
    Advance(12);
    EXPECT_EQ(Services().router.Requests(GetParam().route).size(), asked);
}

INSTANTIATE_TEST_SUITE_P(
    , LargeAnswerFaultsJourney,
    testing::Values(
        Case{"bots", "getBotList", &LargeAnswerJourney::OpenBots},
        Case{"companions", "getUserLoverList", &LargeAnswerJourney::OpenCompanions},
        Case{"game", "playGame", &LargeAnswerJourney::PlayGame},
        Case{"picture-job", "txt2img_v3", &LargeAnswerJourney::Generate},
        Case{"picture-result", "getImageResultV3", &LargeAnswerJourney::Generate},
        Case{"prompts", "infinite-prompts", &LargeAnswerJourney::OpenPrompts},
        Case{"quiz", "generateQuizData", &LargeAnswerJourney::StartQuiz},
        Case{"categories", "getTextToImageCategory", &LargeAnswerJourney::OpenCategories},
        Case{"sign-in", "signInWithPassword", &LargeAnswerJourney::SignIn, "Error: AnswerTooLarge"},
        Case{"register", ":signUp", &LargeAnswerJourney::Register, ErrorNotice(Refusal())},
        Case{"reset", "sendOobCode", &LargeAnswerJourney::Reset, ErrorNotice(Refusal())}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

// At the start, where the splash would wait for ever. The backend's login tells its error as it
// tells any other.
TEST_F(LargeAnswerJourney, TheStartSaysSoForTheUsersDocumentAndTheBackendsLogin) {
    for (const auto& [route, told] :
         {std::pair<const char*, QString>("documents/Users/", kTold),
          std::pair<const char*, QString>("/login",
                                          ErrorNotice("Answer Too Large: " + Refusal()))}) {
        SCOPED_TRACE(route);
        Services().router.Override(route, {.body = TooLarge()});
        Restart();
        ASSERT_TRUE(TextAppears(told));
        Screenshot(QString("too-large-start-") + (route[0] == '/' ? "login" : "document"));
        EXPECT_TRUE(log.Contains(Refusal()));
        EXPECT_FALSE(IsShown("Main"));
        const auto asked = Services().router.Requests(route).size();
        Advance(12);
        EXPECT_EQ(Services().router.Requests(route).size(), asked);
        Services().router.ClearOverrides();
        log.Clear();
    }
}

// The login popup tells a failed sign-in in its own words, with the reason's name, and the sign-in
// buttons inside it add no message of theirs.
TEST_F(LargeAnswerJourney, TheLoginPopupTellsAFailedSignInInItsOwnWordsOnly) {
    Services().router.Override("signInWithIdp", {.body = TooLarge()});
    LoginPopup::Show();
    Click("Login/googleButton");
    Click("test-sam");
    ASSERT_TRUE(TextAppears("Login failed!, error: AnswerTooLarge"));
    EXPECT_FALSE(ShowsText(kTold));
    EXPECT_TRUE(IsShown("Login/googleButton"));
}

/// Holds the workers, so that what is handed to them waits until the test lets it go.
class HeldWorkers {
public:
    HeldWorkers() : workers(Runtime::Current().Workers()), threads(workers.maxThreadCount()) {
        workers.setMaxThreadCount(1);
        workers.start([held = release.get_future().share()] { held.wait(); });
    }
    ~HeldWorkers() { Release(); }

    void Release() {
        if (std::exchange(released, true))
            return;
        release.set_value();
        workers.setMaxThreadCount(threads);
    }

private:
    QThreadPool& workers;
    const int threads;
    std::promise<void> release;
    bool released = false;
};

class TwoCallsJourney : public LargeAnswerJourney {
public:
    // The log says when an answer has arrived, before it is read.
    TwoCallsJourney() {
        OverrideSettings("Profiles", R"({"profiles": [{"id": 1, "localServices": true,
            "authenticateUser": true, "storeRemoteData": true, "logRestApi": true,
            "debugLog": true}]})");
    }
};

// One call's answer is still being read when another's is found too large: each screen tells the
// failure of its own call.
TEST_F(TwoCallsJourney, EachScreenTellsTheFailureOfItsOwnCall) {
    OpenCompanions();
    auto* companions = Find<AILoversManager>("companionChat");
    ASSERT_TRUE(Eventually(
        [&] { return companions->property("listStatus").toInt() == AILoversManager::Loaded; }));
    Services().router.Override("getBotList", {.status = 500, .body = "{}", .times = 1});
    OpenBots();
    auto* bots = Find<RoleBotSelector>("roleBotSelector");
    const auto failed = [&] { return bots->property("status").toInt() == RoleBotSelector::Failed; };
    ASSERT_TRUE(Eventually(failed));
    // Large enough to be read off the main thread, and no JSON.
    Services().router.Override("getBotList", {.body = QByteArray(64 * 1024, '{')});
    Services().router.Override("getUserLoverList", {.body = TooLarge()});

    HeldWorkers workers;
    bots->Retry();
    ASSERT_TRUE(Eventually([this] { return log.Contains("GET-res - /getBotList"); }))
        << log.Lines().filter("getBotList").join("\n").left(3000).toStdString();
    const HeldBack reading;
    companions->InitAILovers();
    ASSERT_TRUE(Eventually([&] { return companions->property("failureText") == kTold; }));

    workers.Release();
    ASSERT_TRUE(Eventually(failed));
    EXPECT_EQ(bots->property("failureText"), "Check your connection, and try again.");
    EXPECT_EQ(companions->property("failureText"), kTold);
}

} // namespace
} // namespace vela::test
