#pragma once

// The quiz: a subject and a language, then questions that the backend writes on them.

#include "app/chat/chips/text_chips.h"
#include "app/screens/games/ai_quiz_in_game.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

struct AiQuizData {
    QString Topic;
    int QuantityQuestion = 0;
    QString Language;
};

/// The root of the quiz's screen. It runs its panels: home, the subject choice, the subject as
/// chosen, and the questions.
class AiQuizManager : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::AiQuizInGame* ingame MEMBER Ingame)
    Q_PROPERTY(vela::UITextHandler* topickHander MEMBER topickHander)
    Q_PROPERTY(QQmlListProperty<vela::UITextItem> textTopicYourSubject READ SubjectChips)
    Q_PROPERTY(int maxChagaterinput MEMBER maxChagaterinput NOTIFY changed)
    Q_PROPERTY(bool homeView MEMBER homeView NOTIFY changed)
    Q_PROPERTY(bool selectTopic MEMBER selectTopic NOTIFY changed)
    Q_PROPERTY(bool yourSubject MEMBER yourSubject NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)
    Q_PROPERTY(QString inputTopic MEMBER inputTopic NOTIFY inputTopicChanged)
    Q_PROPERTY(QString textTotalTopPic MEMBER TextTotalTopPic NOTIFY changed)
    Q_PROPERTY(QString textLanguge MEMBER TextLanguge NOTIFY changed)
    Q_PROPERTY(QString textPriceCredit MEMBER TextPriceCredit NOTIFY changed)
    /// The quiz coins.
    Q_PROPERTY(int coins MEMBER coins NOTIFY coinsChanged)

public:
    QQmlListProperty<UITextItem> SubjectChips() { return {this, &textTopicYourSubject}; }

    void Init();
    void ResetView();
    void LoadTopic();
    void NewGame();

    Q_INVOKABLE void ButtonStratGameOnClick();
    Q_INVOKABLE void ButtonNextSelectTopicOnclick();
    Q_INVOKABLE void ButtonLangugeOnclick();
    Q_INVOKABLE void GoHome();
    Q_INVOKABLE void SetingButtonOnclick();
    /// What the user typed in the subject's field.
    Q_INVOKABLE void SubjectEdited(const QString& text);

    /// Keeps the subject within `maxChagaterinput` UTF-16 units, never splitting a pair.
    void InputChangeValue(const QString& text);
    /// Follows the part of the subject that was typed by hand.
    void CheckText(const QString& text);
    void SetTopicSelectd(const QString& topic, bool isSelected);
    void SetCurrLanguge(const QString& language);
    Task<> RefeshUserCredit();

    /// Nothing calls these two.
    static QString GetTopicSelected(const QStringList& texts) { return texts.join(", "); }
    Task<> Test();

    const QString& InputTopic() const { return inputTopic; }
    const QString& InputText() const { return typedText; }
    const QString& CurrLanguge() const { return currLanguge; }

signals:
    void changed();
    void inputTopicChanged();
    void coinsChanged();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetInput(const QString& text);

    AiQuizInGame* Ingame = nullptr;
    UITextHandler* topickHander = nullptr;
    QList<UITextItem*> textTopicYourSubject;
    AiQuizData aiQuizData;
    QStringList topicSelectedList;
    /// Ends when the player leaves, with the calls that were due after it.
    std::unique_ptr<Trackable> visit = std::make_unique<Trackable>();
    QString inputTopic;
    QString typedText;
    /// The chosen topic at the front of the field, as far as it fits.
    QString topicShown;
    QString AllInputTextOld;
    QString currLanguge = "English";
    QString TextTotalTopPic;
    QString TextLanguge;
    QString TextPriceCredit;
    int maxChagaterinput = 10;
    int coins = 0;
    bool isTextFromTopic = false;
    bool homeView = true;
    bool selectTopic = false;
    bool yourSubject = false;
    bool loading = false;
};

/// The languages that the questions can be in.
class AIQuizLangugePopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UITextHandler* uITextHandler MEMBER uITextHandler)

public:
    static void Show(const QString& language);
    static void Dismiss();
    static AIQuizLangugePopup* Ins();

    void SelectLanguge(const QString& text, bool isSelected);

private:
    void SetParams(const ScreenParams& params) override;
    void OnShow() override;
    void OnHide() override;

    UITextHandler* uITextHandler = nullptr;
    QString languge;
};

/// The totals of a game.
class AiQuizToTalPointPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textToTal MEMBER TextToTal NOTIFY changed)
    Q_PROPERTY(QString textCorrect MEMBER TextCorrect NOTIFY changed)
    Q_PROPERTY(QString textWrong MEMBER TextWrong NOTIFY changed)
    Q_PROPERTY(QString textCorrectRate MEMBER TextCorrectRate NOTIFY changed)
    Q_PROPERTY(QString textUseHelp MEMBER TextUseHelp NOTIFY changed)

public:
    /// Does nothing while one is open. `onHide` runs once it has closed.
    static void Show(int total, int correct, int help, std::function<void()> onHide);
    static void Dismiss();
    static AiQuizToTalPointPopup* Ins();

    /// The share of right answers in percent, as a single-precision number.
    static QString CorrectRate(int total, int correct);

signals:
    void changed();

private:
    void SetParams(const ScreenParams& params) override;
    void OnShow() override;
    void OnHide() override;

    QString TextToTal;
    QString TextCorrect;
    QString TextWrong;
    QString TextCorrectRate;
    QString TextUseHelp;
    int TotalQuestion = 0;
    int CorrectAnswers = 0;
    int UseHelp = 0;
    std::function<void()> OnhideCallBack;
};

} // namespace vela
