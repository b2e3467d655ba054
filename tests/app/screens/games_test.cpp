/*
 * Runs the mini game screens against a local HTTP server whose answers each test sets. GamesTest
 * points the game service at that server and collects the GoToMiniGame and GoMain events in
 * raised. The tests load QML layouts, drive them through their C++ methods or clicks, and then
 * wait: Advance moves time on for delays and fades, while Eventually and Appears wait for results
 * that come later. The server's handlers share their answers and counters with the test, so a
 * mutex guards both.
 */
#include "app/backend/client/game_service.h"
#include "app/backend/config/game_config.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/records/user_save_data.h"
#include "app/screens/games/ai_quiz_manager.h"
#include "app/screens/games/mini_game_host.h"
#include "app/screens/games/mini_game_popups.h"
#include "app/screens/games/mini_games.h"
#include "app/screens/games/sound_manager.h"
#include "framework/core/audio/soundy.h"
#include "platform/engine/messages.h"
#include "tests/support/device/test_device.h"
#include "tests/support/held_back.h"
#include "tests/support/test_server.h"
#include "tests/support/ui_test.h"

#include <QSemaphore>

namespace vela {
namespace {

using namespace testing;

/// The backend's game actions, answered as a test says.
class GameBackend {
public:
    GameBackend() {
        server.http.Get(".*getGameList.*", [this](const auto&, httplib::Response& response) {
            Answer("getGameList", response);
        });
        for (const char* action : {"playGame", "generateQuizData"}) {
            // action points at a string literal, so the handler can keep the pointer after the
            // loop has ended.
            server.http.Post(QString(".*%1").arg(action).toStdString(),
                             [this, action](const auto&, httplib::Response& response) {
                                 Answer(action, response);
                             });
        }
    }

    // Frees handlers that still wait in Answer, so a test that ends while holding does not leave
    // them blocked as the server is torn down.
    ~GameBackend() { held.release(100); }

    QString Url() const { return server.Url("/ai"); }

    void Set(const QString& action, int status, QByteArray body) {
        const std::scoped_lock lock(mutex);
        answers[action] = {status, std::move(body)};
    }

    int Count(const QString& action) {
        const std::scoped_lock lock(mutex);
        return counts[action];
    }

    /// Answers wait until Release().
    void Hold() { holding = true; }
    // Lets one answer go. holding stays true, so a later request needs a permit of its own.
    void Release() { held.release(); }

private:
    void Answer(const QString& action, httplib::Response& response) {
        // The wait comes before the lock, since waiting with the mutex held would block Set and
        // Count. The counter therefore rises only once an answer is let go, not when its request
        // arrives.
        if (holding) {
            const test::HeldBack heldBack;
            held.acquire();
        }
        const std::scoped_lock lock(mutex);
        ++counts[action];
        // An action without a Set gets a fresh entry here, with status 0 and an empty body, so Set
        // has to come before the request.
        const auto& [status, body] = answers[action];
        response.status = status;
        response.set_content(body.toStdString(), "application/json");
    }

    std::mutex mutex;
    std::map<QString, std::pair<int, QByteArray>> answers;
    std::map<QString, int> counts;
    // Atomic because the test sets it while a handler may read it outside the lock.
    std::atomic<bool> holding = false;
    QSemaphore held;
    // Declared last, so it is destroyed first, while the mutex, maps and semaphore that its
    // handlers use still exist.
    test::TestServer server;
};

class GamesTest : public test::UiTest {
protected:
    void OnRuntimeStarted() override {
        test::ProvideTestDevice();
        UiTest::OnRuntimeStarted();
        // The accessor returns a reference, so this assignment redirects the service to the local
        // server.
        GameService::GameServiceURL() = backend.Url();
        // The handler copies the event name because the loop variable is gone by the time the
        // event is raised.
        for (const QString event : {"GoToMiniGame", "GoMain"})
            GameEvents::Named(event).Add(nullptr, [this, event] { raised << event; });
    }

    AiQuizManager* LoadQuiz() {
        Load("import Vela.Screens\nAiQuizLayout { width: 390; height: 844 }");
        return Find<AiQuizManager>("aiQuiz");
    }

    /// Types the subject and waits for the question screen to ask for questions.
    void AskForQuestions(AiQuizManager& quiz, const QString& subject) {
        quiz.ButtonStratGameOnClick();
        quiz.SubjectEdited(subject);
        quiz.ButtonNextSelectTopicOnclick();
        // Carries the quiz past the delay before its request. The answer comes later still, so
        // callers go on to wait for its effect.
        Advance(3.1);
    }

    GameBackend backend;
    QStringList raised;
};

TEST_F(GamesTest, OnlyAPaidPlayOpensTheGame) {
    // opens names the popup that must appear, or the GoToMiniGame event for the one play that
    // succeeds.
    struct Case {
        int status;
        QByteArray answer;
        int adsWatched;
        QString opens;
    };
    // A refusal for lack of credit offers an ad after 19 watched ads and a subscription after 20.
    // Code 2, a 503 and an empty body all end in the same dialog.
    const Case cases[] = {
        {200, R"({"code": 0, "data": ""})", 0, "GoToMiniGame"},
        {200, R"({"code": 1, "err": "Not enough credit"})", 19, "EarnReward"},
        {200, R"({"code": 1, "err": "Not enough credit"})", 20, "Subscription"},
        {200, R"({"code": 2, "err": "No such user"})", 0, "ConfirmDialog"},
        {503, "Down", 0, "ConfirmDialog"},
        {200, "", 0, "ConfirmDialog"},
    };
    // Casting to a reference throws if the layout's root has another type, so the test stops here
    // instead of using a null pointer.
    auto& tab = dynamic_cast<TabMiniGameManager&>(
        *Load("import Vela.Screens\nTabMiniGameManagerLayout { width: 390; height: 600 }"));
    // The tab opens this popup by itself. The first case starts from it, and the end of the loop
    // opens it again for the next.
    ASSERT_TRUE(Appears("IntroduceMiniGame"));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer.toStdString());
        backend.Set("playGame", test.status, test.answer);
        GameManager::Ins().CoundAds = test.adsWatched;
        // Without this, the event raised by the first case would still count in the later ones.
        raised.clear();
        tab.LoadGame(GameConfig::Ins().MiniGames.at(0));
        if (test.opens == "GoToMiniGame")
            EXPECT_TRUE(Eventually([&] { return raised.contains("GoToMiniGame"); }));
        else
            EXPECT_TRUE(Appears(test.opens));
        // Checked after the wait, so for a refused play it also shows that the game did not open
        // alongside the popup.
        EXPECT_EQ(raised.contains("GoToMiniGame"), test.opens == "GoToMiniGame");
        EXPECT_TRUE(Disappears("IntroduceMiniGame"));
        // Clears away this case's popup and gives it time to go, so the next case starts from the
        // introduction alone.
        Popups::Ins().HideAll();
        Advance(0.5);
        IntroduceMiniGamePopup::Show(GameConfig::Ins().MiniGames.at(0));
        ASSERT_TRUE(Appears("IntroduceMiniGame"));
    }
}

TEST_F(GamesTest, TheBackendsPricesShowTheNextTimeTheTabOpens) {
    backend.Set("getGameList", 200, R"({"code": 0, "data": [
        {"gameId": "other", "creditPrice": 9, "selectCount": 1},
        {"gameId": "ai_quiz", "creditPrice": 4, "selectCount": 12, "creditReward": []}]})");
    QQuickItem* tab =
        Load("import Vela.Screens\nTabMiniGameManagerLayout { width: 390; height: 600 }");
    ASSERT_TRUE(Appears("IntroduceMiniGame"));
    // The first opening shows the price from the settings; the backend's price of 4 is used only
    // after its answer has come.
    EXPECT_EQ(TextOf("textPriceCredit"), "-1 credit");
    EXPECT_TRUE(Eventually([&] { return backend.Count("getGameList") == 1; }));
    IntroduceMiniGamePopup::Dismiss();
    ASSERT_TRUE(Disappears("IntroduceMiniGame"));

    // Hiding and showing the same item counts as opening the tab again. The popup had to be gone
    // first, or Appears would accept the old one.
    tab->setVisible(false);
    tab->setVisible(true);
    ASSERT_TRUE(Appears("IntroduceMiniGame"));
    EXPECT_EQ(TextOf("textPriceCredit"), "-4 credit");
    EXPECT_EQ(TextOf("textCountplayers"), "12 players");
    // The backend also lists "other", but a game known only from its answer adds no item.
    EXPECT_EQ(tab->findChildren<GameItem*>().size(), 1);
}

TEST_F(GamesTest, TheHostShowsOneGameAtATimeAndKeepsEachScreen) {
    OverrideSettings("GameConfig", R"({"MiniGames": [
        {"id": 0, "name": "Quiz", "gameID": "ai_quiz", "creditPrice": 3, "GameTemplate": "AiQuiz"},
        {"id": 1, "name": "Other", "gameID": "other", "creditPrice": 1, "GameTemplate": "OtherGame"}]})");
    // Starts the runtime again so that the two games above make up the config.
    Restart();
    DefineLayout("OtherGame", "import Vela.Screens\nMiniGame {}");
    auto& view = dynamic_cast<MiniGameView&>(
        *Load("import Vela.Screens\nMiniGameViewLayout { width: 390; height: 844 }"));
    // Both volumes start in a state that ShowView has to judge: music is switched off and must
    // stay at -80, while effects are on and must rise from -80 to 0.
    UserSaveData::Ins().SetMusicOn(false);
    Soundy::SetVolume(Soundy::IngameSfxParam(), -80);
    view.ShowView();
    Advance(0.6);
    EXPECT_EQ(Soundy::GetVolume(Soundy::MusicParam()), -80);
    EXPECT_EQ(Soundy::GetVolume(Soundy::IngameSfxParam()), 0);
    const std::vector<MiniGameData>& games = GameConfig::Ins().MiniGames;
    // Looks at direct children only, so it counts the screens the host made and not items of that
    // name inside them.
    const auto screens = [&](const QString& name) {
        return view.Host()->findChildren<QQuickItem*>(name, Qt::FindDirectChildrenOnly);
    };

    view.LoadGame(games[0]);
    EXPECT_EQ(Find("aiQuiz")->property("textPriceCredit"), "Next (-3 credit)");
    view.LoadGame(games[1]);
    Frames(2);
    EXPECT_FALSE(IsShown("aiQuiz"));
    EXPECT_TRUE(screens("OtherGame").front()->isVisible());
    view.LoadGame(games[0]);
    ASSERT_TRUE(Appears("aiQuiz"));
    EXPECT_FALSE(screens("OtherGame").front()->isVisible());
    // Going back to the first game shows its old screen again; a second one would make this 2.
    EXPECT_EQ(screens("AiQuiz").size(), 1);
    EXPECT_EQ(view.Host()->GetConponetGame<AiQuizManager>(), Find("aiQuiz"));
}

TEST_F(GamesTest, AQuizAsksThreeTimesAtMostForAnswerableQuestionsThenGoesHome) {
    // With no options the question cannot be answered, so the quiz treats the reply as useless and
    // asks again.
    backend.Set("generateQuizData", 200,
                R"({"code": 0, "data": [{"question": "Which?", "options": [], "answer": 1}]})");
    AiQuizManager& quiz = *LoadQuiz();
    AskForQuestions(quiz, "Moon,Sun");
    // GoMain marks the point where the quiz has given up. Reading the counter sooner could miss
    // requests still to come.
    EXPECT_TRUE(Eventually([&] { return raised.contains("GoMain"); }));
    EXPECT_EQ(backend.Count("generateQuizData"), AiQuizInGame::kMostRequests);
    EXPECT_FALSE(IsShown("Ingame"));
    EXPECT_TRUE(TextAppears("No questions"));
}

TEST_F(GamesTest, LeavingTheQuizDropsItsDelayedRequestAndALateAnswer) {
    backend.Set(
        "generateQuizData", 200,
        R"({"code": 0, "data": [{"question": "<b>Q</b>", "options": ["a", "b"], "answer": 1}]})");
    AiQuizManager& quiz = *LoadQuiz();
    quiz.ButtonStratGameOnClick();
    quiz.ButtonNextSelectTopicOnclick();
    // Leaves before the delayed request is sent. The 4 seconds that follow are longer than the 3.1
    // that AskForQuestions needs, so a request left pending would show up.
    quiz.GoHome();
    Advance(4);
    EXPECT_EQ(backend.Count("generateQuizData"), 0);

    // From here the request does go out, and its answer is held until the quiz has been left.
    backend.Hold();
    quiz.Init();
    AskForQuestions(quiz, "Moon");
    quiz.GoHome();
    backend.Release();
    EXPECT_TRUE(Eventually([&] { return backend.Count("generateQuizData") == 1; }));
    // The count rises on the server before the client has handled the answer, so the quiz gets
    // another second in which it could wrongly show it.
    Advance(1);
    AiQuizInGame* ingame = quiz.findChild<AiQuizInGame*>();
    EXPECT_FALSE(ingame->isVisible());
    EXPECT_EQ(ingame->property("questionText").toString(), "");
}

TEST_F(GamesTest, AnAnswerOutsideTheOptionsMarksNothing) {
    backend.Set(
        "generateQuizData", 200,
        R"({"code": 0, "data": [{"question": "<img src='http://x/a'>?", "options": ["a", "b", "c"], "answer": 7}]})");
    AiQuizManager& quiz = *LoadQuiz();
    AskForQuestions(quiz, "Moon");
    ASSERT_TRUE(Appears("optionA"));
    EXPECT_EQ(TextOf("questionText"), "<img src='http://x/a'>?");
    // Plain text keeps the tags visible as typed, so the image in the question is not loaded.
    EXPECT_EQ(Find("questionText")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_FALSE(IsShown("optionD"));

    auto* ingame = Find<AiQuizInGame>("Ingame");
    // Answer 7 matches none of the three options, so both hints have to work without a right one.
    // One button must remain to be clicked, and the hint that removes an option is then locked.
    ingame->UseShowAnsward();
    ingame->UseHint50_50();
    int shown = 0;
    for (const OptionAiQuizItem* option : ingame->Buttons())
        shown += option->IsShown() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ingame->property("lockRemoveOption").toBool());

    const auto open = std::ranges::find_if(ingame->Buttons(), &OptionAiQuizItem::IsShown);
    Click(*open);
    // No button may be marked as right, not even the one just clicked.
    for (const OptionAiQuizItem* option : ingame->Buttons())
        EXPECT_NE(option->CurrentFrame(), OptionAiQuizItem::Background::True);
}

TEST_F(GamesTest, TheShownAnswerStopsBlinkingOnceAnotherIsChosen) {
    backend.Set("generateQuizData", 200,
                R"({"code": 0, "data": [{"question": "Q", "options": ["a", "b"], "answer": 2}]})");
    AiQuizManager& quiz = *LoadQuiz();
    AskForQuestions(quiz, "Moon");
    ASSERT_TRUE(Appears("optionB"));
    auto* ingame = Find<AiQuizInGame>("Ingame");
    // With one wrong option, only the hint that removes one is open.
    EXPECT_TRUE(ingame->property("lockHint50_50").toBool());
    EXPECT_FALSE(ingame->property("lockRemoveOption").toBool());
    // Answers count from one: answer 2 is optionB, at index 1.
    OptionAiQuizItem* right = ingame->Buttons()[1];
    ingame->UseShowAnsward();
    // At this moment the blink is in its Default phase, which shows that the frame does alternate.
    Advance(1.1);
    EXPECT_EQ(right->CurrentFrame(), OptionAiQuizItem::Background::Default);

    Click(ingame->Buttons()[0]);
    // A single look could fall on the True phase of a blink that still runs, so the frame is read
    // five times over 1.25 seconds.
    for (int step = 0; step < 5; ++step) {
        Advance(0.25);
        EXPECT_EQ(right->CurrentFrame(), OptionAiQuizItem::Background::True) << step;
    }
}

TEST_F(GamesTest, TheSubjectIsCutWithoutSplittingAPair) {
    AiQuizManager& quiz = *LoadQuiz();
    // The limit is ten UTF-16 units and the emoji takes two. After nine letters it would end at
    // eleven, so it goes as a whole; after eight it ends at exactly ten, and only the z is cut.
    const std::pair<QString, QString> cuts[] = {{"Astronomers", "Astronomer"},
                                                {"Moon", "Moon"},
                                                {"abcdefghi😀", "abcdefghi"},
                                                {"abcdefgh😀z", "abcdefgh😀"}};
    for (const auto& [typed, kept] : cuts) {
        quiz.SubjectEdited({});
        quiz.SubjectEdited(typed);
        EXPECT_EQ(quiz.InputTopic(), kept) << typed.toStdString();
    }

    quiz.NewGame();
    for (const QString& typed : {"😀", "😀a", "😀"})
        quiz.SubjectEdited(typed);
    EXPECT_EQ(quiz.InputText(), "😀");
    // The topic goes in front of the typed text. InputTopic gives both together, InputText only
    // the typed part, which is empty once the field holds just the topic.
    quiz.SetTopicSelectd("History", true);
    EXPECT_EQ(quiz.InputTopic(), "History😀");
    quiz.SubjectEdited("History");
    EXPECT_EQ(quiz.InputText(), "");
}

TEST_F(GamesTest, AChosenTopicJoinsWhatTheFieldShowsAndNothingElse) {
    AiQuizManager& quiz = *LoadQuiz();
    // Each edit is the whole content of the field, not the letter added, so "Moo" followed by "Mo"
    // is a deletion. The quiz keeps the final state for the checks after the last choose.
    const auto choose = [&](const QStringList& edits, const QString& topic) {
        quiz.NewGame();
        for (const QString& text : edits)
            quiz.SubjectEdited(text);
        quiz.SetTopicSelectd(topic, true);
        return quiz.InputTopic();
    };
    EXPECT_EQ(choose({"A", "As", "Ast", "Astr", "Astro", ""}, "Space"), "Space");
    EXPECT_EQ(choose({"Moon"}, "Sun"), "SunMoon");
    EXPECT_EQ(choose({"Moo", "Mo"}, "Sun"), "SunMo");
    // Another topic takes the place of the one in front, and keeps what was typed after it.
    EXPECT_EQ(choose({"Ra", "", "Sun", "SunRa"}, "Sea"), "SeaSunRa");
    // Goes on from "SeaSunRa": Art replaces the chosen Sea, while Sun stays because it was typed
    // and not chosen.
    quiz.SetTopicSelectd("Art", true);
    EXPECT_EQ(quiz.InputTopic(), "ArtSunRa");
    // This deletion reaches only the typed part, so Art still counts as the topic and Sky replaces
    // it.
    quiz.SubjectEdited("ArtSu");
    quiz.SetTopicSelectd("Sky", true);
    EXPECT_EQ(quiz.InputTopic(), "SkySu");
    // This one cuts into the topic itself. "Sk" no longer starts with Sky, so it counts as typed
    // text and Art goes before it.
    quiz.SubjectEdited("Sk");
    quiz.SetTopicSelectd("Art", true);
    EXPECT_EQ(quiz.InputTopic(), "ArtSk");
}

TEST_F(GamesTest, TheResultShowsTheShareOfRightAnswers) {
    // One in three shows how many digits are kept, and a quiz without questions gives 0% instead
    // of a division by zero.
    const std::tuple<int, int, QString> rates[] = {
        {10, 7, "70%"}, {3, 1, "33.33333%"}, {5, 5, "100%"}, {0, 0, "0%"}};
    for (const auto& [total, correct, rate] : rates)
        EXPECT_EQ(AiQuizToTalPointPopup::CorrectRate(total, correct), rate);
}

TEST_F(GamesTest, OnlyTheLastTrackedEffectSounds) {
    auto& sounds = dynamic_cast<SoundManager&>(*Load("import Vela.Screens\nSoundManager {}"));
    const auto playing = [] { return Audio::Ins().Playing().size(); };
    sounds.PlaySoundGameSfx("Win");
    sounds.PlaySoundGameSfx("Lose");
    EXPECT_EQ(playing(), 1u);
    // Resetting forgets the tracked effect without stopping it, so Lose plays on and the next
    // sound joins it, making two.
    sounds.ResetSound();
    sounds.PlaySoundGameSfx("AnswardTrue");
    EXPECT_EQ(playing(), 2u);
    sounds.PlayBGMusic();
    Advance(0.3);
    // This manager was given no bgSound, so nothing starts even after the pause.
    EXPECT_FALSE(sounds.IsPlaying());
    sounds.StopBGMusic();
    EXPECT_EQ(playing(), 0u);
}

TEST_F(GamesTest, MusicStartsOnceAfterAPause) {
    Load(R"(import Vela.Core
            import Vela.Screens
            SoundManager {
                objectName: "sounds"
                bgSound: SoundyPlayer { soundyData.databaseName: "Music"; soundyData.soundName: "Quiz" }
            })");
    auto& sounds = SoundManager::Ins();
    sounds.PlayBGMusic();
    // The start lies between 0.1 and 0.3 seconds after the call, so both sides of the pause are
    // checked.
    Advance(0.1);
    EXPECT_FALSE(sounds.IsPlaying());
    Advance(0.2);
    EXPECT_TRUE(sounds.IsPlaying());
    // Asking again while the music plays must not add a second player.
    sounds.PlayBGMusic();
    Advance(0.3);
    EXPECT_EQ(Audio::Ins().Playing().size(), 1u);
}

TEST_F(GamesTest, AFireworkWithoutDelayFiresEverythingAtOnce) {
    Load(R"(import Vela.Screens
            Firework {
                delay: 0
                fireAnimators: [a, b]
                Item { id: a; objectName: "a"; property bool isPlay }
                Item { id: b; objectName: "b"; property bool isPlay }
            })");
    // No time is advanced here, so a wait between the two animators would leave b unset.
    Frames(2);
    EXPECT_TRUE(Find("a")->property("isPlay").toBool() && Find("b")->property("isPlay").toBool());
}

} // namespace
} // namespace vela
