/*
 * Runs a multiple-choice quiz and its option buttons. OnShow requests the questions,
 * ChangeQuesstion deals one to the buttons, and a tapped button calls back into CheckOption, which
 * locks the input and hands over to CheckWin. After a delay CheckWin shows the result, then either
 * deals the next question or opens the final score. The hints and the buttons left without an
 * option share hintRemoveOptions, whose size decides which hints stay unlocked.
 */
#include "app/screens/games/ai_quiz_in_game.h"

#include "app/backend/config/game_config.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/screens/games/ai_quiz_manager.h"
#include "app/screens/games/mini_game_service.h"
#include "app/screens/games/sound_manager.h"
#include "framework/core/util/list_ext.h"
#include "framework/monetization/ads/ads.h"
#include "framework/ui/screens/failure_text.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

constexpr double kFlashStep = 0.1;
// Six changes of 0.1 take 0.6, so the flash is over before kResultDelay, 1.5, brings up the
// result.
constexpr int kFlashChanges = 6;
constexpr double kBlinkStep = 1;
constexpr double kResultDelay = 1.5;
constexpr double kNextQuestionDelay = 4.5;
constexpr double kLastResultDelay = 2;
constexpr double kTurnDuration = 0.5;
constexpr int kAdsEvery = 4;
const QStringList kPrefixes{"A. ", "B. ", "C. ", "D. "};

bool IsSubscriber() {
    return UserProperty::IsSubcription().AsInt() == 1;
}

} // namespace

void OptionAiQuizItem::Setup(const QString& text, bool isTrue, std::function<void(bool)> callback) {
    // Ends a blink left from the last question, which would otherwise go on repainting the frame
    // of the new one.
    StopBlink();
    SetRemoved(false);
    setVisible(true);
    interactable = true;
    isClick = false;
    OptionText = text;
    isOptionTrue = isTrue;
    frame = Background::Default;
    onclick = std::move(callback);
    emit changed();
}

void OptionAiQuizItem::OnHideOption() {
    StopBlink();
    setVisible(false);
}

// Unlike OnHideOption this leaves the item visible and only marks it removed, so the page can
// react to removedChanged. Setup undoes both.
void OptionAiQuizItem::OnHideOptionScale() {
    interactable = false;
    emit changed();
    SetRemoved(true);
}

void OptionAiQuizItem::SetRemoved(bool isRemoved) {
    SetProperty(this, removed, isRemoved, &OptionAiQuizItem::removedChanged);
}

void OptionAiQuizItem::LockClick(bool isLock) {
    interactable = !isLock;
    emit changed();
}

void OptionAiQuizItem::StopBlink() {
    blink.reset();
}

void OptionAiQuizItem::RotateUI(qreal x, qreal y, double duration) {
    Q_UNUSED(x);
    // Stops the running turn first, so that two tweens never write turn at the same time. The new
    // one starts from the angle reached so far.
    rotation.Kill();
    rotation = Tween::To(this, turn, y, {.duration = duration}, [this](qreal value) {
        turn = value;
        emit changed();
    });
}

void OptionAiQuizItem::Onclick() {
    Guarded([this] {
        if (!interactable || !IsShown())
            return;
        SetUI();
        isClick = true;
        // Calls a copy, because the callback may lead to Setup, which replaces onclick while it is
        // still running.
        if (const std::function<void(bool)> callback = onclick)
            callback(isOptionTrue);
    });
}

void OptionAiQuizItem::SetFrame(Background background) {
    frame = background;
    emit changed();
}

Routine OptionAiQuizItem::SetUI() {
    SoundManager::Ins().PlaySoundGameSfx(isOptionTrue ? "AnswardTrue" : "AnswarFalse", 0);
    const Background marked = isOptionTrue ? Background::True : Background::False;
    // Even steps show the mark and odd ones the default, so the colour appears three times.
    for (int change = 0; change < kFlashChanges; ++change) {
        SetFrame(change % 2 == 0 ? marked : Background::Default);
        co_await Delay(kFlashStep);
    }
    SetFrame(Background::Default);
}

Routine OptionAiQuizItem::EffectShowAnsward() {
    // The new token replaces the old one, which ends a blink that is already running. StopBlink
    // destroys the token, and the loop notices at its next check, without touching the frame
    // again.
    blink = std::make_unique<Trackable>();
    const Owner alive = blink.get();
    for (bool on = true; alive.IsAlive() && !isClick; on = !on) {
        SetFrame(on ? Background::True : Background::Default);
        co_await Delay(kBlinkStep);
    }
}

int AiQuizInGame::HintPrice() const {
    return GameConfig::Ins().PriceHint50_50AiQuiz;
}

Task<> AiQuizInGame::OnShow(QString topic, int maxQestion, QString Languge) {
    ResetData();
    // Raises currLevel from the 0 that ResetData sets to 1, the number of the first question.
    NextLevel();
    resultFrame = false;
    playFrame = true;
    loading = true;
    emit changed();
    setVisible(false);

    // Marks this request as the current one. OnHide or another OnShow destroys the token, and an
    // answer that arrives afterwards is dropped.
    request = std::make_unique<Trackable>();
    const Owner game = request.get();
    const QString sent = topic.replace(',', ' ');
    QuizDataResult answer;
    // An answer without questions is asked for again, but not for ever.
    for (int attempt = 0; attempt < kMostRequests; ++attempt) {
        answer = co_await MiniGameService::GenerateQuizData(sent, maxQestion, Languge);
        if (!game.IsAlive())
            co_return;
        // A question without options could not be answered, and would hold the game up.
        if (answer.data)
            std::erase_if(*answer.data,
                          [](const QuizData& quiz) { return quiz.options.isEmpty(); });
        // Only a successful answer without a usable question is worth another try. An error code,
        // such as being out of credit, ends the loop at once.
        if (answer.code != ResponseCode::SUCCESS || (answer.data && !answer.data->empty()))
            break;
    }
    const bool failed =
        answer.code != ResponseCode::SUCCESS || !answer.data || answer.data->empty();
    if (failed) {
        MiniNotificationPopup::Show(answer.code == ResponseCode::OUT_OF_CREDIT
                                        ? qtTrId("TXT_QUIZ_NO_CREDIT")
                                        : FailureText(answer.code == ResponseCode::ANSWER_TOO_LARGE,
                                                      qtTrId("TXT_QUIZ_NO_QUESTIONS")));
        aiQuizManager->GoHome();
        aiQuizManager->RefeshUserCredit();
        co_return;
    }
    aiQuizManager->RefeshUserCredit();
    SoundManager::Ins().PlayBGMusic();
    quizDatas = std::move(*answer.data);
    loading = false;
    emit changed();
    setVisible(true);
    // Must come before ChangeQuesstion, which adds unused buttons to hintRemoveOptions and may
    // lock hints again for a short question.
    ResetHint();
    ChangeQuesstion();
}

void AiQuizInGame::OnHide() {
    request.reset();
    setVisible(false);
}

void AiQuizInGame::ResetData() {
    quizDatas.clear();
    removeQuizDatas.clear();
    currLevel = 0;
    answerTrue = 0;
    usedHelp = 0;
    checkShowAds = kAdsEvery;
}

void AiQuizInGame::NextLevel() {
    ++currLevel;
    TextLevel = qtTrId("TXT_QUIZ_LEVEL").arg(currLevel).arg(GameConfig::Ins().MaxGetTopic);
    emit changed();
}

void AiQuizInGame::SetQuestion(const QString& text) {
    QuestionText = text;
    emit changed();
    if (ATCSizeQuestionText) {
        ATCSizeQuestionText->setProperty("text", text);
        ATCSizeQuestionText->UpdateSize();
    }
}

void AiQuizInGame::ChangeQuesstion() {
    if (quizDatas.empty())
        return;
    // CheckWin deals the next question before it raises currLevel, so this still sees the number
    // just answered. With kAdsEvery at 4, the first ad comes between questions 4 and 5, and the
    // next between 8 and 9. Moving the mark on keeps a second deal at the same level from showing
    // another.
    if (checkShowAds == currLevel && !IsSubscriber()) {
        Ads::ShowInterstitial();
        checkShowAds += kAdsEvery;
    }

    std::vector<int> positions(quizDatas.size());
    std::iota(positions.begin(), positions.end(), 0);
    // Once every question has been drawn, the drawing starts over. With 8 questions, the ninth
    // draw clears the list first and may pick any of them again.
    if (removeQuizDatas.size() >= positions.size())
        removeQuizDatas.clear();
    const int picked = removeQuizDatas.empty()
                           ? positions[SharedRandom().Int(0, int(positions.size()))]
                           : ListExt::Random(positions, removeQuizDatas);
    removeQuizDatas.push_back(picked);
    const QuizData& question = quizDatas[picked];

    SetQuestion(question.question);
    for (int index = 0; index < Options.size(); ++index) {
        OptionAiQuizItem* option = Options[index];
        if (index < question.options.size()) {
            const QString prefix = index < kPrefixes.size() ? kPrefixes[index] : QString();
            // The answer counts from 1 and the index from 0: answer 2 makes the option at index 1,
            // labelled B, the right one.
            option->Setup(prefix + question.options[index], question.answer == index + 1,
                          [this](bool isTrue) { CheckOption(isTrue); });
        } else {
            option->OnHideOption();
            // A button without an option counts as already removed, so hints neither pick it nor
            // miscount. A question with three options on four buttons starts with one entry here.
            hintRemoveOptions.append(option);
        }
    }
    const qsizetype shown = std::min(question.options.size(), Options.size());
    // With two options left, 50:50 would have only one wrong option to remove. With one left,
    // there is none for either hint.
    if (shown <= 2)
        LockHint50_50(true);
    if (shown <= 1)
        LockRemoveQuestion(true);
}

void AiQuizInGame::CheckOption(bool isTrue) {
    // Everything is locked before the result is awaited, so no second tap or hint can count for
    // the same question.
    LockHint50_50(true);
    LockRemoveQuestion(true);
    LockShowAnsward(true);
    for (OptionAiQuizItem* option : std::as_const(Options)) {
        option->LockClick(true);
        option->StopBlink();
    }
    if (!isTrue) {
        for (OptionAiQuizItem* option : std::as_const(Options)) {
            if (option->IsOptionTrue() && option->IsShown())
                option->OpenAnsward();
        }
    }
    CheckWin(isTrue);
}

Routine AiQuizInGame::CheckWin(bool isWin) {
    co_await Delay(kResultDelay);
    playFrame = false;
    resultFrame = true;
    win = isWin;
    emit changed();
    SoundManager::Ins().PlaySoundGameSfx(isWin ? "Win" : "Lose", 0);
    if (isWin)
        ++answerTrue;
    // Each question moves the balance by one coin, up for a right answer and down for a wrong one.
    CoinAiQuiz::AddValue(isWin ? 1 : -1, true);

    const int questions = GameConfig::Ins().MaxGetTopic;
    // The game's length comes from the config, not from how many questions arrived. At a limit of
    // 10, question 9 leads on to another and question 10 to the final score.
    if (currLevel < questions) {
        co_await Delay(kNextQuestionDelay);
        ResetHint();
        ChangeQuesstion();
        resultFrame = false;
        playFrame = true;
        emit changed();
        NextLevel();
        co_return;
    }
    co_await Delay(kLastResultDelay);
    // The popup may outlive the game, so its callback holds a guarded pointer and does nothing
    // once the game is gone.
    AiQuizToTalPointPopup::Show(questions, answerTrue, usedHelp, [game = QPointer(this)] {
        if (game)
            game->NewGame();
    });
    SoundManager::Ins().StopBGMusic();
}

void AiQuizInGame::NewGame() {
    aiQuizManager->NewGame();
}

void AiQuizInGame::ResetHint() {
    LockHint50_50(false);
    LockRemoveQuestion(false);
    LockShowAnsward(false);
    hintRemoveOptions.clear();
}

void AiQuizInGame::LockHint50_50(bool isLock) {
    lockHint50_50 = isLock;
    emit changed();
}

void AiQuizInGame::LockRemoveQuestion(bool isLock) {
    lockRemoveOption = isLock;
    emit changed();
}

void AiQuizInGame::LockShowAnsward(bool isLock) {
    lockShowAnsward = isLock;
    emit changed();
}

void AiQuizInGame::RemoveWrongOptions(int count) {
    QList<OptionAiQuizItem*> wrong;
    for (OptionAiQuizItem* option : std::as_const(Options)) {
        // Leaves out the right option and those already gone, so a hint can never remove the
        // answer.
        if (!hintRemoveOptions.contains(option) && !option->IsOptionTrue())
            wrong.append(option);
    }
    for (int removed = 0; removed < count && !wrong.isEmpty(); ++removed) {
        OptionAiQuizItem* option = wrong.takeAt(SharedRandom().Int(0, int(wrong.size())));
        option->OnHideOptionScale();
        hintRemoveOptions.append(option);
    }
}

void AiQuizInGame::UseHint50_50() {
    Guarded([this] {
        if (lockHint50_50)
            return;
        RemoveWrongOptions(2);
        LockHint50_50(true);
        // On four buttons, three removed means that only the right option is left. A 50:50 alone
        // gives 2 and keeps the single removal open; after an earlier single removal it gives 3
        // and closes it.
        if (hintRemoveOptions.size() > 2)
            LockRemoveQuestion(true);
        CoinAiQuiz::AddValue(-GameConfig::Ins().PriceHint50_50AiQuiz, true);
        ++usedHelp;
    });
}

void AiQuizInGame::UseRemoveQuestion() {
    Guarded([this] {
        if (lockRemoveOption)
            return;
        RemoveWrongOptions(1);
        if (hintRemoveOptions.size() > 2)
            LockRemoveQuestion(true);
        else if (hintRemoveOptions.size() == 2)
            LockHint50_50(true);
        ++usedHelp;
    });
}

void AiQuizInGame::UseShowAnsward() {
    Guarded([this] {
        if (lockShowAnsward)
            return;
        LockShowAnsward(true);
        const auto right = std::ranges::find_if(
            Options, [](const OptionAiQuizItem* option) { return option->IsOptionTrue(); });
        if (right != Options.end())
            (*right)->ShowAnsward();
    });
}

void AiQuizInGame::NextQuestionHandler() {
    Guarded([this] {
        constexpr qreal kAway = 90;
        const auto turnAll = [this](qreal to) {
            questionRotation.Kill();
            questionRotation =
                Tween::To(this, questionTurn, to, {.duration = kTurnDuration}, [this](qreal value) {
                    questionTurn = value;
                    emit changed();
                });
            for (OptionAiQuizItem* option : std::as_const(Options))
                option->RotateUI(0, to, kTurnDuration);
        };
        turnAll(kAway);
        // The turn to 90 takes 0.5 and the swap waits for 1, so the text changes while the cards
        // stand edge-on, and then they turn back to 0.
        Clock::Ins().After(WhileActive(), 2 * kTurnDuration, TimeBase::Game, [this, turnAll] {
            ChangeQuesstion();
            turnAll(0);
        });
    });
}

} // namespace vela
