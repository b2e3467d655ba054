/*
 * Runs one chat exchange at a time, from the typed text to the finished answer row. Send() checks
 * the input and sets `streaming`, Chat() builds the request, Converse() adds the user's row, and
 * GetText() streams the answer into the row after it. Received bytes are decoded into `answer` and
 * shown at most once a frame. An exchange ends either in GetText(), with its notices and credit
 * handling, or in StopGenerate(), which destroys the request and skips those.
 */
#include "app/chat/tab/chat_text_manager.h"

#include "app/backend/manager/game_manager.h"
#include "app/backend/manager/tracking_vela_manager.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/records/user_chat_save_data.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/dialogs/credit_offer.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "framework/core/util/list_ext.h"
#include "framework/data/store/local_data.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

constexpr double kGreetingDelay = 1.5;
constexpr double kAnswerTimeout = 300;
// Searched for in the body of a finished answer, so it must match the backend's wording exactly.
constexpr auto kOutOfCredit = "Not enough credit";

} // namespace

void ChatTextManager::OnEnable() {
    Init();
    ShowTab();
}

void ChatTextManager::OnDisable() {
    // Otherwise the greeting could still be added after the tab has closed.
    pendingGreeting.Cancel();
    if (!streaming)
        return;
    // The app ends, or the user with it. Unlike a stop, this is no choice of the user's, and an
    // answer that has not begun will never come.
    Guarded([this] {
        // This has to happen before StopGenerate(), which shows text only if an update is pending
        // and would leave the waiting text in the row.
        if (answer.isEmpty())
            answer = UserChatSaveData::NotAnswered();
        ShowReceived();
    });
    StopGenerate();
}

void ChatTextManager::Init() {
    WatchChatRecord();
    SetInput({});
    RefeshUserCredit();
}

void ChatTextManager::ShowTab() {
    list->InitList(UIChatTextOSA::History(Personality));
}

void ChatTextManager::AddNewTextFirstly() {
    // The text is picked when the timer fires, so `HelloTexts` may be filled until then. Sending a
    // message or leaving the tab cancels it.
    pendingGreeting = Clock::Ins().After(this, kGreetingDelay, TimeBase::Game, [this] {
        list->AddNewtext(ListExt::Random(HelloTexts), StyleChat::Bot, Personality, false, true);
    });
}

void ChatTextManager::OpenConversation(const QString& key, const QString& greeting) {
    WatchChatRecord();
    list->InitList(UIChatTextOSA::History(key));
    list->AddNewtext(greeting, AnswerStyle(), key);
}

// Removes these characters everywhere, not just at the ends: "a b\n" becomes "ab". Send() uses the
// result only to detect blank input; the message itself goes out as typed.
QString ChatTextManager::RemoveSpace(QString text) {
    return text.removeIf([](QChar unit) { return QStringView(u" \t\n\r").contains(unit); });
}

void ChatTextManager::Send() {
    if (streaming)
        return;
    if (RemoveSpace(inputText).isEmpty())
        return SetInput({});
    Guarded([this] {
        // A derived tab can refuse here, before anything has changed, so the text remains in the
        // input.
        if (!AcceptsMessage())
            return;
        pendingGreeting.Cancel();
        WatchChatRecord();
        // Set before the request starts, so that a second Send() is turned away. The input is kept
        // until the answer is done, because a retry after a credit offer sends it again.
        SetStreaming(true);
        Chat(inputText, true);
        emit messageSent();
    });
}

void ChatTextManager::Send(const QString& text) {
    if (streaming)
        return;
    list->DeleteGreeting();
    // By way of the input, where a retry after a rewarded ad looks for it.
    SetInput(text);
    Send();
}

void ChatTextManager::Chat(const QString& chat, bool addNewChat) {
    TrackingVelaManager::SendEventUsingFeature("gchat");
    Converse(GameService::Chat(chat, addNewChat), {}, chat, addNewChat);
}

void ChatTextManager::Converse(GameService::Stream request, const QString& key, const QString& chat,
                               bool addNewChat) {
    // The user's row must come before the one GetText() adds, since updates go to the last row.
    if (addNewChat)
        list->AddNewtext(chat, StyleChat::User, key);
    lastWebRequest = std::move(request);
    GetText(key);
}

Task<> ChatTextManager::GetText(QString key) {
    list->AddNewtext(qtTrId("TXT_CHAT_GENERATING"), AnswerStyle(), key, true);
    lastWebRequest->Request().timeout = kAnswerTimeout;
    // The decoder may still hold half a character from an answer that was stopped. Without the
    // reset, those bytes would garble the start of this one.
    answer.clear();
    decoder.resetState();
    lastWebRequest->received.Add(this, [this](const QByteArray& piece) {
        // Only the new piece: the cost of a frame does not grow with the answer.
        answer += decoder(piece);
        // Ten pieces within one frame append ten times but redraw the row once.
        if (!pendingUpdate.IsActive())
            pendingUpdate = Clock::Ins().EndOfFrame(this, [this] { ShowReceived(); });
    });
    // Stopping destroys the request, which drops this task.
    const HttpResponse response = co_await lastWebRequest->Send();

    // However it ended, an answer of which nothing came must not keep the waiting text: that
    // would pass for the answer, also after a restart. Only a stop keeps it.
    if (answer.isEmpty()) {
        answer = UserChatSaveData::NotAnswered();
        ShowReceived();
    } else if (response.tooLarge) {
        answer += "\n\n" + qtTrId("TXT_CHAT_ANSWER_TOO_LONG");
        ShowReceived();
    }
    // `response` is a local object and stays readable after this destroys the request. Closing
    // comes before `streaming` is cleared, so whoever reacts to that signal finds the old exchange
    // finished.
    CloseStream();
    SetStreaming(false);
    // Tested first, so an answer cut at the limit is not also reported as a lost connection.
    if (response.tooLarge) {
        Log::Warning("The answer was cut at its size limit");
    } else if (response.result == HttpResponse::Result::ConnectionError) {
        Log::Error("The answer broke off: " + response.error);
        MiniNotificationPopup::Show(LocalData::DiskFailing() ? qtTrId("TXT_CHAT_DISK_FAILING")
                                                             : qtTrId("TXT_CHAT_CONNECTION_LOST"));
    }
    // The input is left in place only in this case, for the retry offered by OfferCredit().
    if (response.body.contains(kOutOfCredit))
        OfferCredit();
    else
        SetInput({});
    RefeshUserCredit();
    GameManager::Ins().ShowGrating();
    GameManager::Ins().ShowInterAds(true, 0);
}

void ChatTextManager::ShowReceived() {
    // With nothing received, the waiting text stays in the row.
    if (!answer.isEmpty())
        list->UpdateLastText(answer);
}

void ChatTextManager::CloseStream() {
    // Text that arrived since the last redraw would be lost with the cancelled update, so it is
    // shown first.
    if (pendingUpdate.IsActive())
        ShowReceived();
    pendingUpdate.Cancel();
    lastWebRequest.reset();
    list->StopUpdateLastText();
}

void ChatTextManager::StopGenerate() {
    // The rest of GetText() never runs after this, so the input and `streaming` are reset here as
    // well.
    Guarded([this] { CloseStream(); });
    SetInput({});
    SetStreaming(false);
}

void ChatTextManager::OfferCredit() {
    if (Popups::Ins().FindOpen(CreditOffer::PopupName()))
        return;
    // The offer can outlive the tab, hence the QPointer. When no offer can be made, a plain notice
    // takes its place.
    const bool offered = CreditOffer::Show([tab = QPointer(this)] {
        if (tab)
            tab->Send();
    });
    if (!offered)
        ConfirmDialog::ShowOneButtonNoQueue(qtTrId("TXT_CHAT_NO_CREDIT_TITLE"),
                                            qtTrId("TXT_CHAT_NO_CREDIT"), {},
                                            qtTrId("TXT_CHAT_OK"));
}

Task<> ChatTextManager::RefeshUserCredit() {
    // The balance of a user who has logged out meanwhile is not the next one's.
    const Owner user = &UserChatSaveData::Ins();
    // This local `answer` is the balance reply and hides the member that holds the chat text.
    // Without a balance in it, the old value stays.
    const auto answer = co_await GameService::GetUserCredit();
    if (user.IsAlive() && answer && answer->data)
        TokenCredit::SetValue(*answer->data);
}

// Called again at every enable, send and return to the main screen, because Ins() may be another
// user's record by then. The handler is virtual, so a derived tab's override is the one that runs.
void ChatTextManager::WatchChatRecord() {
    UserChatSaveData::Ins().OnDelete.Add(this, &ChatTextManager::OnChatRecordDeleted);
    GameEvents::Named("GoToMain").Add(this, &ChatTextManager::FollowBackToMain);
}

void ChatTextManager::FollowBackToMain() {
    // A tab that is not active reloads its list in OnEnable() anyway.
    if (IsActive())
        OnBackToMain();
}

void ChatTextManager::OnBackToMain() {
    WatchChatRecord();
    ShowTab();
}

void ChatTextManager::OnChatRecordDeleted() {
    list->ResetText();
    // An answer still under way belongs to the deleted conversation, so it is given up too.
    StopGenerate();
}

void ChatTextManager::SetInput(const QString& text) {
    SetProperty(this, inputText, text, &ChatTextManager::inputTextChanged);
}

void ChatTextManager::SetStreaming(bool on) {
    SetProperty(this, streaming, on, &ChatTextManager::streamingChanged);
}

} // namespace vela
