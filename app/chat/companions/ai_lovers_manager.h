#pragma once

#include "app/chat/messages/bot_identity.h"
#include "app/chat/tab/chat_text_manager.h"

namespace vela {

/// The companion tab: the list, the pages that make a new companion, and the conversation with
/// one. It returns to the list whenever it shows.
class AILoversManager : public ChatTextManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Frame frame MEMBER frame NOTIFY frameChanged)
    Q_PROPERTY(ListStatus listStatus MEMBER listStatus NOTIFY companionsChanged)
    /// What a failed load of the list is told with.
    Q_PROPERTY(QString failureText MEMBER failureText NOTIFY companionsChanged)
    /// Each has `botId`, `name`, `icon` and `description`.
    Q_PROPERTY(QVariantList companions MEMBER companions NOTIFY companionsChanged)
    Q_PROPERTY(vela::BotIdentity partner MEMBER partner NOTIFY partnerChanged)
    Q_PROPERTY(QString partnerRole MEMBER partnerRole NOTIFY partnerChanged)
    Q_PROPERTY(QStringList greetingList MEMBER GreetingList)

public:
    enum Frame { CreateAiFrame, WellcomFrame, FrameCreateProfileBotFrame, ChatScreen };
    Q_ENUM(Frame)
    enum ListStatus { Loading, Loaded, Failed };
    Q_ENUM(ListStatus)

    static constexpr int maxCharDescription = 110;

    /// Shows the list and loads it again; the first after a short wait behind the loading popup.
    Q_INVOKABLE void ResetAiLover();
    void InitAILovers();

    /// Opens a conversation; the first after a short wait, and with a random greeting.
    Q_INVOKABLE void SelectAiLover(const QString& botId);
    void StartWithLover(const QString& botId, const QString& greeting);

    Q_INVOKABLE void ShowInforAiLover();
    Q_INVOKABLE void CreateBotButtonOnclick() { ShowFrame(WellcomFrame); }
    Q_INVOKABLE void PressToConfirmButtonOnclick() { ShowFrame(FrameCreateProfileBotFrame); }
    /// From the introduction or the form.
    Q_INVOKABLE void BackToList() { ShowFrame(CreateAiFrame); }

    static QString GetDescription(const QStringList& personalities);

    /// The backend's id of the open companion, and the key of its conversation.
    QString LoverID = "65389c119ba915233d6b3756";
    QStringList GreetingList;

signals:
    void frameChanged();
    void companionsChanged();
    void partnerChanged();

private:
    void OnFirstFrame() override { LoadStatusConfigLovers(); }
    void OnEnable() override;
    void Chat(const QString& chat, bool addNewChat) override;
    StyleChat AnswerStyle() const override { return StyleChat::BotAILover; }
    void OnChatRecordDeleted() override;
    void OnBackToMain() override {
        WatchChatRecord();
        InitAILovers();
    }

    Task<> LoadStatusConfigLovers();
    Task<> LoadListAiLover();
    void ShowFrame(Frame next);
    void OnBack();
    /// Runs `step` after a wait behind the loading popup, unless the tab has been left by then.
    void AfterLoading(double seconds, std::function<void()> step);

    Frame frame = CreateAiFrame;
    ListStatus listStatus = Loading;
    QString failureText;
    QVariantList companions;
    BotIdentity partner;
    QString partnerRole;
};

} // namespace vela
