/*
 * Runs the quiz screen: flags choose the panel, and `changed` tells the layout about them. A
 * subject reaches the field either typed or picked from the topics; both ways cut it to the limit
 * and keep track of which part was typed, so that another topic can replace the first without
 * losing that part. After a short display of the subject, the text and the language go to the
 * question panel, and that pending start is dropped when the visit ends. The two popups here are
 * registered in `OpenPopup` while open, which keeps each of them single.
 */
#include "app/screens/games/ai_quiz_manager.h"

#include "app/backend/config/game_config.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/profile/currencies.h"
#include "app/screens/games/mini_game_host.h"
#include "app/screens/games/mini_game_popups.h"
#include "app/screens/games/mini_game_service.h"
#include "app/screens/games/mini_games.h"
#include "app/screens/games/open_popup.h"
#include "app/screens/games/sound_manager.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/core/settings/global_config.h"
#include "framework/core/util/string_ext.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

constexpr double kSubjectShowTime = 3;
// Shared by the way back, the end report and the return of the ads after the language popup.
constexpr double kLeaveDelay = 0.5;

void Report(const QString& event) {
    TrackingManager::SendEvent(event, {"value", 1});
}

} // namespace

void AiQuizManager::OnEnable() {
    // Anew with each visit, since a logout replaces the record.
    const auto showCoins = [this] {
        SetProperty(this, coins, static_cast<int>(CoinAiQuiz::Value()),
                    &AiQuizManager::coinsChanged);
    };
    CoinAiQuiz::Currency()->Subscribe(WhileActive(), [showCoins](BaseUserData&) { showCoins(); });
    // Gives the counter its value for this visit without waiting for the coins to change.
    showCoins();
    // The back key leaves, as the leave button does.
    Popups::Ins().backPressed.Add(WhileActive(), [this] { GoHome(); });
    Init();
}

void AiQuizManager::Init() {
    Report("start_quizgame");
    SoundManager::Ins().ResetSound();
    SoundManager::Ins().PlayBGMusic();
    ResetView();
    LoadTopic();
    // The language outlives a visit: it is held in `currLanguge`, and only the shown text is
    // refreshed here.
    TextLanguge = currLanguge;
    const MiniGameData* game = MiniGameView::CurrentGame();
    TextPriceCredit = qtTrId("TXT_QUIZ_NEXT").arg(game ? game->creditPrice : 0);
    // `ResetView` has already emitted `changed`, but before the language and the price were set,
    // so it is needed again.
    emit changed();
}

void AiQuizManager::OnDisable() {
    // Replacing the object ends the old one, and with it the start of the questions that
    // `ButtonNextSelectTopicOnclick` may have left pending.
    visit = std::make_unique<Trackable>();
    if (Ingame)
        Ingame->OnHide();
}

// Goes back to the home panel but leaves the subject's text alone; `NewGame` is what empties it.
void AiQuizManager::ResetView() {
    homeView = true;
    selectTopic = false;
    yourSubject = false;
    loading = false;
    emit changed();
    if (Ingame)
        Ingame->OnHide();
}

void AiQuizManager::LoadTopic() {
    topickHander->AddList(
        GameConfig::Ins().TopicAiQuizs,
        [this](const QString& topic, bool selected) { SetTopicSelectd(topic, selected); });
    topickHander->ResetItem();
}

// Starts over at the subject choice, not at home. The field, its topic part, its typed part and
// the last text seen are emptied together, because `CheckText` relies on them agreeing. `Ingame`
// must be set.
void AiQuizManager::NewGame() {
    SoundManager::Ins().PlayBGMusic();
    homeView = false;
    topickHander->ResetItem();
    typedText.clear();
    topicShown.clear();
    AllInputTextOld.clear();
    SetInput({});
    topicSelectedList.clear();
    selectTopic = true;
    yourSubject = false;
    loading = false;
    emit changed();
    Ingame->OnHide();
}

void AiQuizManager::ButtonStratGameOnClick() {
    homeView = false;
    selectTopic = true;
    emit changed();
}

// Shows the subject as chips, one for each part between commas, then starts the questions after a
// delay. "art,music" fills two chips and shows "+2"; an empty field still splits into one empty
// part and shows "+1".
void AiQuizManager::ButtonNextSelectTopicOnclick() {
    Guarded([this] {
        const QStringList parts = inputTopic.split(',');
        for (int index = 0; index < textTopicYourSubject.size(); ++index) {
            UITextItem* chip = textTopicYourSubject[index];
            if (index < parts.size()) {
                UITextData data(index);
                data.text = parts[index];
                chip->SetUp(data, false, true);
                chip->OnShow();
            } else {
                // A chip without a part may still hold one from an earlier subject.
                chip->OnHide();
            }
        }
        TextTotalTopPic = "+" + QString::number(parts.size());
        selectTopic = false;
        yourSubject = true;
        emit changed();
        SoundManager::Ins().StopBGMusic();
        // Bound to `visit`, so a player who leaves during the delay starts no questions. The
        // subject and language are read when the time is up, not now.
        Clock::Ins().After(visit.get(), kSubjectShowTime, TimeBase::Real, [this] {
            yourSubject = false;
            emit changed();
            Ingame->OnShow(inputTopic, GameConfig::Ins().MaxGetTopic, currLanguge);
        });
    });
}

void AiQuizManager::ButtonLangugeOnclick() {
    Guarded([this] { AIQuizLangugePopup::Show(currLanguge); });
}

void AiQuizManager::GoHome() {
    Guarded([this] {
        // Whatever was due for this visit is not wanted any more.
        visit = std::make_unique<Trackable>();
        if (Ingame)
            Ingame->OnHide();
        GameEvents::Raise("GoMain");
        SoundManager::Ins().StopBGMusic();
        // The way back is the session's, but the report tells of a game that was played.
        Clock::Ins().After(kLeaveDelay, TimeBase::Real, [] {
            if (const auto& goTabGame = MiniGameHooks::Ins().goTabGame)
                goTabGame();
        });
        const Outliving reported{"a game that was left is reported whatever comes next"};
        Clock::Ins().After(reported, kLeaveDelay, TimeBase::Real, [] { Report("end_quizgame"); });
    });
}

void AiQuizManager::SetingButtonOnclick() {
    Guarded([] {
        if (const MiniGameData* game = MiniGameView::CurrentGame())
            SettingGamePopup::Show(*game);
    });
}

// `CheckText` is given the text after the cut, not the raw one, so the typed part never holds
// characters that the field has lost.
void AiQuizManager::SubjectEdited(const QString& text) {
    Guarded([&] {
        InputChangeValue(text);
        CheckText(inputTopic);
    });
}

// With a limit of 10, "mathematics" is kept as "mathematic".
void AiQuizManager::InputChangeValue(const QString& text) {
    // Said even when the cut text is the one held, so that the field drops what it has over.
    inputTopic = StringExt::Left(text, maxChagaterinput);
    emit inputTopicChanged();
}

// Splits the field into topic and typed part after an edit. With "Art" picked and "Artist" in the
// field, a change to "Artists" makes the typed part "ists"; a change to "Arist" no longer begins
// with the topic, so all of it counts as typed.
void AiQuizManager::CheckText(const QString& text) {
    if (isTextFromTopic) {
        // What the field shows now is what the next change is measured against.
        isTextFromTopic = false;
        AllInputTextOld = text;
        return;
    }
    if (text == AllInputTextOld)
        return;
    AllInputTextOld = text;
    // The typed part is what the field shows after the topic put in front of it; once the topic
    // itself is edited, the whole field is typed.
    if (!text.startsWith(topicShown))
        topicShown.clear();
    // `topicShown` is a prefix of `text` by now, if only an empty one, so the slice stays within
    // the text.
    typedText = text.sliced(topicShown.size());
}

// Puts the topic in front of the typed part, which gives way when both do not fit. With a limit of
// 10 and "xyz" typed, "History" gives "Historyxyz"; picking "Geography" next gives "Geographyx",
// and only "x" remains as typed.
void AiQuizManager::SetTopicSelectd(const QString& topic, bool) {
    topickHander->ResetItem();
    // Must be set before `InputChangeValue`, whose signal could make the field report the new text
    // at once. `CheckText` then just notes that text instead of measuring it against the previous
    // topic.
    isTextFromTopic = true;
    InputChangeValue(topic + typedText);
    topicShown = inputTopic.left(topic.size());
    typedText = inputTopic.sliced(topicShown.size());
    CheckText(inputTopic);
}

// Applies no limit and leaves the topic and typed parts alone, so the caller has to bring those in
// line.
void AiQuizManager::SetInput(const QString& text) {
    inputTopic = text;
    emit inputTopicChanged();
}

void AiQuizManager::SetCurrLanguge(const QString& language) {
    currLanguge = language;
    TextLanguge = language;
    emit changed();
}

Task<> AiQuizManager::RefeshUserCredit() {
    // The balance of a user who has logged out meanwhile is not the next one's.
    const Owner user = TokenCredit::Currency().get();
    const auto answer = co_await GameService::GetUserCredit();
    // A failed answer, or one without data, leaves the credit as it was.
    if (user.IsAlive() && answer && answer->data)
        TokenCredit::SetValue(*answer->data);
}

Task<> AiQuizManager::Test() {
    co_await MiniGameService::GetGameList();
}

void AIQuizLangugePopup::Show(const QString& language) {
    if (!Ins())
        ShowWithParamsAndMethod("AIQuizLanguge", PopupShowMethod::NO_QUEUE, {language});
}

void AIQuizLangugePopup::Dismiss() {
    if (AIQuizLangugePopup* open = Ins())
        open->Hide();
}

AIQuizLangugePopup* AIQuizLangugePopup::Ins() {
    return OpenPopup<AIQuizLangugePopup>::Get();
}

// Registers the popup as the open one; the parameter's position must match the list in `Show`.
void AIQuizLangugePopup::SetParams(const ScreenParams& params) {
    OpenPopup<AIQuizLangugePopup>::Set(this);
    languge = params.at(0).As<QString>();
}

void AIQuizLangugePopup::OnShow() {
    GameManager::Ins().SetCurrAdsVisible(false);
    int position = 0;
    for (const Language& language : GlobalConfig::Ins().languages) {
        UITextData data(position++);
        data.text = language.code;
        uITextHandler->AddItem(
            data, [this](const QString& text, bool selected) { SelectLanguge(text, selected); },
            language.code == languge);
    }
    BasePopup::OnShow();
}

// Looks the quiz up at the moment of the choice, since the popup keeps no pointer to it. Without a
// view or a quiz, only the popup's own language changes.
void AIQuizLangugePopup::SelectLanguge(const QString& text, bool) {
    if (MiniGameView* view = MiniGameView::Ins()) {
        if (AiQuizManager* quiz = view->Host()->GetConponetGame<AiQuizManager>())
            quiz->SetCurrLanguge(text);
    }
    languge = text;
    uITextHandler->ResetItem();
}

void AIQuizLangugePopup::OnHide() {
    BasePopup::OnHide();
    // Until this is cleared, `Show` takes the popup for open and does nothing.
    OpenPopup<AIQuizLangugePopup>::Clear(this);
    // The call has no owner and captures nothing, so it does not depend on the popup still
    // existing.
    Clock::Ins().After(kLeaveDelay, TimeBase::Real,
                       [] { GameManager::Ins().SetCurrAdsVisible(true); });
}

// If one is already open, `onHide` is neither kept nor called.
void AiQuizToTalPointPopup::Show(int total, int correct, int help, std::function<void()> onHide) {
    if (!Ins())
        ShowWithParamsAndMethod("AiQuizToTalPoint", PopupShowMethod::NO_QUEUE,
                                {total, correct, help, std::move(onHide)});
}

void AiQuizToTalPointPopup::Dismiss() {
    if (AiQuizToTalPointPopup* open = Ins())
        open->Hide();
}

AiQuizToTalPointPopup* AiQuizToTalPointPopup::Ins() {
    return OpenPopup<AiQuizToTalPointPopup>::Get();
}

// 7 of 8 gives "87.5%", and 2 of 3 gives "66.66666%", the single-precision quotient at seven
// digits. A total of zero gives "0%" instead of a division by zero.
QString AiQuizToTalPointPopup::CorrectRate(int total, int correct) {
    const float rate = total > 0 ? float(correct) * 100.0f / float(total) : 0.0f;
    return QString::number(rate, 'g', 7) + "%";
}

// Reads by position, in the order in which `Show` lists the values.
void AiQuizToTalPointPopup::SetParams(const ScreenParams& params) {
    OpenPopup<AiQuizToTalPointPopup>::Set(this);
    TotalQuestion = params.at(0).As<int>();
    CorrectAnswers = params.at(1).As<int>();
    UseHelp = params.at(2).As<int>();
    OnhideCallBack = params.at(3).As<std::function<void()>>();
}

void AiQuizToTalPointPopup::OnShow() {
    GameManager::Ins().SetCurrAdsVisible(false);
    TextToTal = QString::number(TotalQuestion);
    TextCorrect = QString::number(CorrectAnswers);
    TextWrong = QString::number(TotalQuestion - CorrectAnswers);
    TextCorrectRate = CorrectRate(TotalQuestion, CorrectAnswers);
    TextUseHelp = QString::number(UseHelp);
    emit changed();
    BasePopup::OnShow();
}

void AiQuizToTalPointPopup::OnHide() {
    BasePopup::OnHide();
    // Cleared before the callback runs, so that the callback can already open this popup again.
    OpenPopup<AiQuizToTalPointPopup>::Clear(this);
    if (OnhideCallBack)
        OnhideCallBack();
    GameManager::Ins().SetCurrAdsVisible(true);
}

} // namespace vela
