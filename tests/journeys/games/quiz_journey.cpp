#include "app/backend/manager/reboot.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_save_data.h"
#include "app/screens/games/ai_quiz_in_game.h"
#include "app/screens/games/mini_games.h"
#include "app/screens/premium/setting_popup.h"
#include "framework/monetization/ads/ads.h"
#include "platform/engine/scene/stage.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {
namespace {

class QuizJourney : public ChatJourney {
protected:
    OptionAiQuizItem* Option(int index) {
        return Find<OptionAiQuizItem>(QString("option") + QChar('A' + index));
    }

    int RightOption() {
        for (int index = 0; index < 4; ++index) {
            if (Option(index)->IsOptionTrue())
                return index;
        }
        return -1;
    }

    int ShownOptions() {
        int shown = 0;
        for (int index = 0; index < 4; ++index)
            shown += Option(index)->IsShown() ? 1 : 0;
        return shown;
    }

    // A frame's layout is only brought up to date when the window is drawn, so these wait on the
    // question screen's own state.
    bool ShowsFrame(const char* frame) {
        return Eventually([&] { return Find("Ingame")->property(frame).toBool(); });
    }

    void Answer(int index) {
        Click(Option(index));
        ASSERT_TRUE(ShowsFrame("resultFrame"));
    }

    bool Reported(const QString& event) {
        return Eventually(
            [&] { return !Services().router.Requests("/tracking/" + event).empty(); });
    }

    void OpenQuiz() {
        OpenTab("games");
        ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
        Click("buttonPlay");
        ASSERT_TRUE(Appears("ButtonStratGame"));
    }
};

TEST_F(QuizJourney, AChosenTopicJoinsWhatTheFieldShows) {
    OpenQuiz();
    Click("ButtonStratGame");
    Type("inputTopic", "Astro");
    Type("inputTopic", "");
    Click("chip Science");
    EXPECT_EQ(TextOf("inputTopic"), "Science");
    Type("inputTopic", "Moon");
    Click("chip History");
    EXPECT_EQ(TextOf("inputTopic"), "HistoryMoo");
    Screenshot("quiz-subject-topic");
}

// A sign-in starts the app again under the account page, which enables the games tab behind it
// before the main screen comes back on its first tab. The introduction is for a tab in front.
TEST_F(QuizJourney, TheIntroductionWaitsUntilTheGamesTabIsInFront) {
    OpenTab("games");
    ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
    Click("closeButton");
    ASSERT_TRUE(Disappears("IntroduceMiniGame"));
    Click("accountButton");
    ASSERT_TRUE(Appears("Account/pageInfo"));
    Click("loginButton");
    Click("Login/googleButton");
    Click("test-sam");
    ASSERT_TRUE(TextAppears("Login success! Welcome sam@example.com"));
    WaitForMain();
    ASSERT_TRUE(Appears("Account/objLogout"));
    Advance(2);
    EXPECT_FALSE(IsShown("IntroduceMiniGame"));
    Screenshot("games-behind-account");
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("Account"));
    Advance(1);
    EXPECT_FALSE(IsShown("IntroduceMiniGame"));
    OpenTab("games");
    ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
    Click("closeButton");
    ASSERT_TRUE(Disappears("IntroduceMiniGame"));

    // Enabled again behind the page, the tab introduces a game once the page has gone.
    Click("accountButton");
    ASSERT_TRUE(Appears("Account/pageInfo"));
    QQuickItem* games = Stage::Ins().Root()->findChild<TabMiniGameManager*>();
    games->setVisible(false);
    games->setVisible(true);
    Advance(2);
    EXPECT_FALSE(IsShown("IntroduceMiniGame"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("Account"));
    EXPECT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
}

TEST_F(QuizJourney, AQuizIsPlayedToItsResultWithEachHint) {
    OpenTab("games");
    ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
    Screenshot("games-introduction");
    Click("closeButton");
    ASSERT_TRUE(Disappears("IntroduceMiniGame"));
    Screenshot("games-tab");

    Click("gameCard AI Quiz");
    ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
    Click("buttonPlay");
    ASSERT_TRUE(Appears("ButtonStratGame"));
    ASSERT_TRUE(Eventually([] { return TokenCredit::Value() == 9; }));
    EXPECT_TRUE(Reported("start_quizgame"));
    Screenshot("quiz-home");

    Click("ButtonStratGame");
    ASSERT_TRUE(Eventually([&] { return Find("inputTopic")->hasActiveFocus(); }));
    Type("inputTopic", "Space, planets");
    EXPECT_EQ(TextOf("inputTopic"), "Space, pla");
    Click("ButtonLanguge");
    ASSERT_TRUE(Appears("AIQuizLanguge"));
    Screenshot("quiz-language");
    Click("chip en-US");
    EXPECT_EQ(TextOf("textLanguge"), "en-US");
    Click("AIQuizLanguge/closeButton");
    ASSERT_TRUE(Disappears("AIQuizLanguge"));
    Screenshot("quiz-subject");

    Click("ButtonNextSelectTopic");
    ASSERT_TRUE(Appears("YourSubject"));
    EXPECT_EQ(TextOf("textTotalTopPic"), "+2");
    Screenshot("quiz-your-subject");
    ASSERT_TRUE(Appears("optionA"));
    EXPECT_EQ(TextOf("textLevel"), "Level 1/5");
    EXPECT_EQ(ShownOptions(), 4);
    Screenshot("quiz-question");

    // 50/50 on the first question, with no coins to pay for it.
    CoinAiQuiz::SetValue(0);
    Click("ButtonHint50_50");
    EXPECT_EQ(ShownOptions(), 2);
    EXPECT_FALSE(Find("ButtonHint50_50")->isEnabled());
    EXPECT_EQ(CoinAiQuiz::Value(), 0);
    Answer(RightOption());
    EXPECT_TRUE(Find("Ingame")->property("win").toBool());
    Screenshot("quiz-right");
    ASSERT_TRUE(Eventually([] { return CoinAiQuiz::Value() == 1; }));

    // Remove one, then a wrong answer, which shows the right one.
    ASSERT_TRUE(ShowsFrame("playFrame"));
    EXPECT_EQ(TextOf("textLevel"), "Level 2/5");
    Click("ButtonRemoveOption");
    EXPECT_EQ(ShownOptions(), 3);
    const int right = RightOption();
    int wrong = 0;
    while (wrong == right || !Option(wrong)->IsShown())
        ++wrong;
    OptionAiQuizItem* rightOption = Option(right);
    Click(Option(wrong));
    EXPECT_EQ(rightOption->CurrentFrame(), OptionAiQuizItem::Background::True);
    Screenshot("quiz-wrong");
    ASSERT_TRUE(ShowsFrame("resultFrame"));
    EXPECT_FALSE(Find("Ingame")->property("win").toBool());
    ASSERT_TRUE(Eventually([] { return CoinAiQuiz::Value() == 0; }));

    // Show the answer: the right one blinks until it is chosen.
    ASSERT_TRUE(ShowsFrame("playFrame"));
    Click("ButtonShowAnsward");
    EXPECT_FALSE(Find("ButtonShowAnsward")->isEnabled());
    EXPECT_EQ(Option(RightOption())->CurrentFrame(), OptionAiQuizItem::Background::True);
    Answer(RightOption());

    for (int level = 4; level <= 5; ++level) {
        ASSERT_TRUE(ShowsFrame("playFrame"));
        EXPECT_EQ(TextOf("textLevel"), QString("Level %1/5").arg(level));
        Answer(RightOption());
    }
    ASSERT_TRUE(Appears("AiQuizToTalPoint"));
    EXPECT_EQ(TextOf("textCorrectRate"), "80%");
    EXPECT_EQ(TextOf("textToTal") + TextOf("textCorrect") + TextOf("textWrong") +
                  TextOf("textUseHelp"),
              "5412");
    EXPECT_EQ(CoinAiQuiz::Value(), 3);
    Screenshot("quiz-total");

    Click("buttonPlayAgain");
    ASSERT_TRUE(Appears("inputTopic"));
    EXPECT_EQ(TextOf("inputTopic"), "");

    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("MiniGame"));
    ASSERT_TRUE(Appears("gameCard AI Quiz"));
    EXPECT_TRUE(Reported("end_quizgame"));
}

// The app starts again within the moment after the quiz is left: the way back to the games tab was
// the last session's and ends with it, but the game that was played is still reported.
TEST_F(QuizJourney, ALeftQuizIsReportedThoughTheAppStartsAgainAtOnce) {
    OpenQuiz();
    PressKey(Qt::Key_Escape);
    const std::vector<zemko::Clock::PendingCall> pending = zemko::Clock::Ins().Pending();
    Reboot(RebootCause::SignIn);
    EXPECT_THAT(zemko::test::OutlivedTheSession(pending), testing::IsEmpty());
    WaitForMain();
    EXPECT_TRUE(Reported("end_quizgame"));
}

// An option that a hint shrank away stays away until the next question, whichever is chosen of
// those left: what the answer changes on the buttons must not grow it back.
TEST_F(QuizJourney, RemovedOptionsStayAwayAfterTheAnswer) {
    OpenQuiz();
    Click("ButtonStratGame");
    Type("inputTopic", "Planets");
    Click("ButtonNextSelectTopic");
    const auto scale = [this](int index) {
        return Option(index)->findChild<QQuickItem*>("button")->scale();
    };
    // Each helper, once for each option that it leaves.
    const std::pair<const char*, int> helpers[] = {{"ButtonHint50_50", 2},
                                                   {"ButtonRemoveOption", 3}};
    for (const auto& [helper, left] : helpers) {
        for (int chosen = 0; chosen < left; ++chosen) {
            ASSERT_TRUE(ShowsFrame("playFrame"));
            ASSERT_TRUE(Appears("optionA"));
            Click(helper);
            Advance(1.1);
            QList<int> kept;
            for (int index = 0; index < 4; ++index) {
                if (Option(index)->IsShown())
                    kept.append(index);
            }
            ASSERT_EQ(kept.size(), left) << helper;
            Click(Option(kept[chosen]));
            for (double waited = 0; waited < 1.4; waited += 0.1) {
                for (int index = 0; index < 4; ++index)
                    EXPECT_EQ(scale(index), kept.contains(index) ? 1 : 0)
                        << helper << " chose " << kept[chosen] << ", option " << index << " after "
                        << waited << " s";
                Advance(0.1);
            }
            ASSERT_TRUE(ShowsFrame("resultFrame"));
        }
    }
}

class QuizAdsJourney : public QuizJourney {
protected:
    QuizAdsJourney() { SetAdsEnabled(true); }
};

// The quiz asks for an interstitial between the result of the fourth question and the fifth. A
// forced show is used up by the first request, so it also tells when one was asked for too early.
TEST_F(QuizAdsJourney, OnlyNonSubscribersSeeAnInterstitialAfterTheFourthQuestion) {
    for (const int subscriber : {0, 1}) {
        SCOPED_TRACE(subscriber);
        UserProperty::SetIsSubcription(subscriber);
        if (subscriber == 0) {
            OpenQuiz();
        } else {
            Click("gameCard AI Quiz");
            ASSERT_TRUE(Appears("IntroduceMiniGame/buttonPlay"));
            Click("buttonPlay");
            // The view opens without the quiz as it was left, which then starts again at home.
            ASSERT_TRUE(Appears("MiniGame"));
            EXPECT_FALSE(IsShown("aiQuiz"));
            ASSERT_TRUE(Appears("ButtonStratGame"));
        }
        Click("ButtonStratGame");
        Type("inputTopic", "Space");
        Click("ButtonNextSelectTopic");
        ASSERT_TRUE(Appears("optionA"));
        Ads::Ins().ForceShowInterstitial = true;
        for (int level = 1; level <= 4; ++level) {
            ASSERT_TRUE(ShowsFrame("playFrame"));
            EXPECT_EQ(TextOf("textLevel"), QString("Level %1/5").arg(level));
            EXPECT_TRUE(Ads::Ins().ForceShowInterstitial);
            Answer(RightOption());
        }
        if (subscriber == 0) {
            EXPECT_TRUE(TextAppears("Test ad: interstitial"));
            Screenshot("quiz-interstitial");
            Click("closeAd");
            ASSERT_TRUE(Eventually([] { return !Ads::IsShowing(AdsType::INTERSTITIAL); }));
        }
        ASSERT_TRUE(ShowsFrame("playFrame"));
        EXPECT_EQ(TextOf("textLevel"), "Level 5/5");
        EXPECT_EQ(Ads::Ins().ForceShowInterstitial, subscriber == 1);
        Ads::Ins().ForceShowInterstitial = false;
        Click("ButtonGoMain");
        ASSERT_TRUE(Disappears("MiniGame"));
    }
}

TEST_F(QuizJourney, TheSoundSwitchesOfAGameAreKeptAcrossARestart) {
    OpenQuiz();
    Click("ButtonSetting");
    ASSERT_TRUE(Appears("SettingGame/MusicToggle"));
    Click("MusicToggle/toggle");
    EXPECT_FALSE(UserSaveData::Ins().MusicOn);
    EXPECT_TRUE(UserSaveData::Ins().SfxOn);
    Screenshot("quiz-settings");

    RestartToMain();
    OpenQuiz();
    Click("ButtonSetting");
    ASSERT_TRUE(Appears("SettingGame/MusicToggle"));
    EXPECT_FALSE(Find<SoundToggle>("MusicToggle")->Value());
    EXPECT_TRUE(Find<SoundToggle>("SoundToggle")->Value());
    Click("SettingGame/closeButton");
    Click("ButtonGoMain");
    ASSERT_TRUE(Disappears("MiniGame"));
    EXPECT_TRUE(Appears("gameCard AI Quiz"));
}

} // namespace
} // namespace vela::test
