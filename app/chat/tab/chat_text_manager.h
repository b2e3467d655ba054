#pragma once

#include "app/backend/client/game_service.h"
#include "app/chat/messages/ui_chat_text_osa.h"
#include "platform/engine/scene/component.h"

#include <QStringDecoder>

namespace vela {

/// A chat tab: it sends what was typed and shows the answer as it grows. By itself it is the chat
/// with the general assistant; the other chat tabs derive from it.
class ChatTextManager : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::UIChatTextOSA* list READ List CONSTANT)
    Q_PROPERTY(QString inputText MEMBER inputText NOTIFY inputTextChanged)
    /// The main screen keeps the user on this tab while it is set.
    Q_PROPERTY(bool streaming MEMBER streaming NOTIFY streamingChanged)
    Q_PROPERTY(QStringList helloTexts MEMBER HelloTexts)

public:
    UIChatTextOSA* List() const { return list; }
    bool IsStreaming() const { return streaming; }

    /// Both are ignored while an answer streams. The second takes the greeting away.
    Q_INVOKABLE void Send();
    Q_INVOKABLE void Send(const QString& text);
    Q_INVOKABLE void OnSubmitInput() { Send(); }
    /// Keeps what has arrived, and skips everything else that follows an answer.
    Q_INVOKABLE void StopGenerate();

    void Init();
    void ShowTab();
    void AddNewTextFirstly();
    Task<> RefeshUserCredit();
    static QString RemoveSpace(QString text);

    QStringList HelloTexts;
    QString Personality;

signals:
    void inputTextChanged();
    void streamingChanged();
    void messageSent();

protected:
    void OnFirstFrame() override { AddNewTextFirstly(); }
    void OnEnable() override;
    void OnDisable() override;

    /// False turns a message away, and leaves it in the input.
    virtual bool AcceptsMessage() { return true; }
    virtual void Chat(const QString& chat, bool addNewChat);
    virtual StyleChat AnswerStyle() const { return StyleChat::Bot; }
    /// The user has logged out. An override calls this.
    virtual void OnChatRecordDeleted();
    /// The boot has brought the main screen back while the tab stayed open, maybe for another
    /// account or after a logout: it shows what is kept now.
    virtual void OnBackToMain();
    /// Makes sure that the hooks above run for the present user's record.
    void WatchChatRecord();

    /// Adds the user's row when asked, and streams the answer into the conversation `key`.
    void Converse(GameService::Stream request, const QString& key, const QString& chat,
                  bool addNewChat);
    void SetInput(const QString& text);
    /// Shows the saved conversation, and adds the bot's greeting to it for good.
    void OpenConversation(const QString& key, const QString& greeting);

private:
    Task<> GetText(QString key);
    void ShowReceived();
    void CloseStream();
    void OfferCredit();
    void SetStreaming(bool on);
    void FollowBackToMain();

    UIChatTextOSA* const list = new UIChatTextOSA(this);
    QString inputText;
    bool streaming = false;
    GameService::Stream lastWebRequest;
    /// The answer so far. Unlike fromUtf8(), the decoder holds back a character whose last bytes
    /// are still to come.
    QString answer;
    QStringDecoder decoder{QStringDecoder::Utf8};
    Timer pendingUpdate;
    Timer pendingGreeting;
};

} // namespace vela
