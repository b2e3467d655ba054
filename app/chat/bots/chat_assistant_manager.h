#pragma once

#include "app/chat/bots/role_bot_selector.h"
#include "app/chat/messages/bot_identity.h"
#include "app/chat/tab/chat_text_manager.h"

namespace vela {

/// The chat with one role bot at a time. Its catalogue opens over it whenever it shows.
class ChatAssistantManager : public ChatTextManager {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::RoleBotSelector* roleBotSelector MEMBER roleBotSelector)
    Q_PROPERTY(bool botChosen READ BotChosen NOTIFY partnerChanged)
    Q_PROPERTY(vela::BotIdentity partner READ Partner NOTIFY partnerChanged)
    Q_PROPERTY(QString category MEMBER category NOTIFY partnerChanged)

public:
    /// Opens the conversation behind the loading popup. Does nothing while that is open.
    void StartWithBot(std::shared_ptr<RoleBotData> data);

    bool BotChosen() const { return !CurrPersonality.isEmpty(); }
    BotIdentity Partner() const { return BotIdentity::Of(AnswerStyle(), CurrPersonality); }

    RoleBotSelector* roleBotSelector = nullptr;
    /// The key of the conversation; empty until a bot is chosen.
    QString CurrPersonality;

signals:
    void partnerChanged();

private:
    void OnCreate() override;
    void OnFirstFrame() override {}
    void OnEnable() override;
    bool AcceptsMessage() override;
    void Chat(const QString& chat, bool addNewChat) override;
    StyleChat AnswerStyle() const override { return StyleChat::BotAssistant; }
    void OnChatRecordDeleted() override;

    Task<> OpenBot(std::shared_ptr<RoleBotData> data);
    void SetPartner(const RoleBotData& bot);

    QString category;
};

} // namespace vela
