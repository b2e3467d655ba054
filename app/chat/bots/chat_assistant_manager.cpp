/*
 * Runs the chat with the picked role bot. StartWithBot shows the loading popup, whose callback
 * starts OpenBot; that reports the choice to the backend, opens the conversation and dismisses the
 * popup. An empty CurrPersonality stands for no bot, and then a message attempt brings up the
 * catalogue.
 */
#include "app/chat/bots/chat_assistant_manager.h"

#include "app/chat/answers.h"
#include "app/common/loading/loading_popup.h"
#include "framework/analytics/tracking_manager.h"

namespace vela {
namespace {

constexpr int kOpeningSeconds = 3;

} // namespace

void ChatAssistantManager::OnCreate() {
    connect(roleBotSelector, &RoleBotSelector::avatarLoaded, this, [this] {
        List()->RefreshAuthors();
        emit partnerChanged();
    });
}

void ChatAssistantManager::OnEnable() {
    Init();
    roleBotSelector->OnShow();
}

void ChatAssistantManager::StartWithBot(std::shared_ptr<RoleBotData> data) {
    LoadingPopup::Show(kOpeningSeconds, false, [this, shown = WhileActive(), data] {
        // OpenBot dismisses the popup when it ends; if it is not started, the callback has to do
        // so.
        if (shown.IsAlive())
            OpenBot(data);
        else
            LoadingPopup::Dismiss();
    });
}

Task<> ChatAssistantManager::OpenBot(std::shared_ptr<RoleBotData> data) {
    // Taken before the wait, so that a screen left during the call does not open the conversation
    // afterwards.
    const Owner shown = WhileActive();
    // The reply is not examined: AnswerOf turns an exception into an empty one, so the
    // conversation opens after a failed call too.
    co_await AnswerOf(GameService::SelectPersonalityBot(data->Personality));
    if (shown.IsAlive()) {
        // Must precede OpenConversation, which is given the CurrPersonality set here.
        SetPartner(*data);
        OpenConversation(CurrPersonality, data->Greeting);
        roleBotSelector->OnHide();
    }
    LoadingPopup::Dismiss();
}

bool ChatAssistantManager::AcceptsMessage() {
    if (!BotChosen())
        roleBotSelector->OnShow();
    return BotChosen();
}

void ChatAssistantManager::Chat(const QString& chat, bool addNewChat) {
    TrackingManager::SendEvent("assistant_feature", {"action", CurrPersonality});
    Converse(GameService::ChatWithBot(chat, CurrPersonality), CurrPersonality, chat, addNewChat);
}

void ChatAssistantManager::OnChatRecordDeleted() {
    ChatTextManager::OnChatRecordDeleted();
    SetPartner({});
}

void ChatAssistantManager::SetPartner(const RoleBotData& bot) {
    CurrPersonality = bot.Personality;
    category = bot.Catergory;
    emit partnerChanged();
}

} // namespace vela
