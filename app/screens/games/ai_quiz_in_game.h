#pragma once

// The question screen of the quiz.

#include "app/backend/client/account_answers.h"
#include "app/common/widgets/small_widgets.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween.h"

namespace vela {

class AiQuizManager;

/// One answer button.
class OptionAiQuizItem : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER OptionText NOTIFY changed)
    Q_PROPERTY(int frame READ Frame NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)
    /// Set from the hint that shrinks it away to the next question; the layout animates the
    /// change, and only the change, so that it has a signal of its own.
    Q_PROPERTY(bool removed READ IsRemoved NOTIFY removedChanged)
    Q_PROPERTY(bool isOptionTrue READ IsOptionTrue NOTIFY changed)
    Q_PROPERTY(qreal turn MEMBER turn NOTIFY changed)

public:
    enum class Background { Default, True, False };
    Q_ENUM(Background)

    void Setup(const QString& text, bool isTrue, std::function<void(bool)> callback);
    void OnHideOption();
    void OnHideOptionScale();
    /// Shows that it was the right one.
    void OpenAnsward() { SetFrame(Background::True); }
    void ShowAnsward() { EffectShowAnsward(); }
    void CheckOption() { SetUI(); }
    void LockClick(bool isLock);
    void StopBlink();
    void RotateUI(qreal x, qreal y, double duration);

    Q_INVOKABLE void Onclick();

    bool IsOptionTrue() const { return isOptionTrue; }
    bool IsShown() const { return isVisible() && !removed; }
    bool IsRemoved() const { return removed; }
    int Frame() const { return static_cast<int>(frame); }
    Background CurrentFrame() const { return frame; }

signals:
    void changed();
    void removedChanged();

private:
    void SetFrame(Background background);
    void SetRemoved(bool isRemoved);
    Routine SetUI();
    Routine EffectShowAnsward();

    QString OptionText;
    Background frame = Background::Default;
    std::function<void(bool)> onclick;
    std::unique_ptr<Trackable> blink;
    zemko::Tween rotation;
    qreal turn = 0;
    bool isOptionTrue = false;
    bool isClick = false;
    bool interactable = true;
    bool removed = false;
};

/// Asks the backend for the questions, and plays them one after another.
class AiQuizInGame : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("app/screens/games/ai_quiz_manager.h")
    Q_PROPERTY(vela::AiQuizManager* aiQuizManager MEMBER aiQuizManager)
    Q_PROPERTY(vela::OutToChangeSizeText* sizeQuestionText MEMBER ATCSizeQuestionText)
    Q_PROPERTY(QQmlListProperty<vela::OptionAiQuizItem> options READ OptionsList)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)
    Q_PROPERTY(QString levelText MEMBER TextLevel NOTIFY changed)
    Q_PROPERTY(QString questionText MEMBER QuestionText NOTIFY changed)
    Q_PROPERTY(bool playFrame MEMBER playFrame NOTIFY changed)
    Q_PROPERTY(bool resultFrame MEMBER resultFrame NOTIFY changed)
    Q_PROPERTY(bool win MEMBER win NOTIFY changed)
    Q_PROPERTY(bool lockShowAnsward MEMBER lockShowAnsward NOTIFY changed)
    Q_PROPERTY(bool lockHint50_50 MEMBER lockHint50_50 NOTIFY changed)
    Q_PROPERTY(bool lockRemoveOption MEMBER lockRemoveOption NOTIFY changed)
    Q_PROPERTY(int hintPrice READ HintPrice CONSTANT)
    Q_PROPERTY(qreal questionTurn MEMBER questionTurn NOTIFY changed)

public:
    /// Requests for one game, after which an answer without questions counts as a failure.
    static constexpr int kMostRequests = 3;

    QQmlListProperty<OptionAiQuizItem> OptionsList() { return {this, &Options}; }

    Task<> OnShow(QString topic, int maxQestion, QString Languge);
    /// Drops the answer that is awaited.
    void OnHide();
    void ResetData();
    void ChangeQuesstion();
    void CheckOption(bool isTrue);
    void NextLevel();
    void NewGame();
    void ResetHint();
    void LockHint50_50(bool isLock);
    void LockRemoveQuestion(bool isLock);
    void LockShowAnsward(bool isLock);

    Q_INVOKABLE void UseHint50_50();
    Q_INVOKABLE void UseRemoveQuestion();
    Q_INVOKABLE void UseShowAnsward();
    /// Turns the question and the buttons away, and back with the next question.
    Q_INVOKABLE void NextQuestionHandler();

    int UesHelp() const { return usedHelp; }
    const QList<OptionAiQuizItem*>& Buttons() const { return Options; }
    int HintPrice() const;

signals:
    void changed();

private:
    Routine CheckWin(bool isWin);
    /// Removes `count` wrong options that are still shown, in a random order.
    void RemoveWrongOptions(int count);
    void SetQuestion(const QString& text);

    AiQuizManager* aiQuizManager = nullptr;
    OutToChangeSizeText* ATCSizeQuestionText = nullptr;
    QList<OptionAiQuizItem*> Options;
    std::vector<QuizData> quizDatas;
    /// By position in `quizDatas`.
    std::vector<int> removeQuizDatas;
    QList<OptionAiQuizItem*> hintRemoveOptions;
    /// Ends with a game, so that an answer that comes after it is dropped.
    std::unique_ptr<Trackable> request;
    zemko::Tween questionRotation;
    QString TextLevel;
    QString QuestionText;
    qreal questionTurn = 0;
    int currLevel = 0;
    int answerTrue = 0;
    int usedHelp = 0;
    int checkShowAds = 4;
    bool loading = false;
    bool playFrame = true;
    bool resultFrame = false;
    bool win = false;
    bool lockShowAnsward = false;
    bool lockHint50_50 = false;
    bool lockRemoveOption = false;
};

} // namespace vela
