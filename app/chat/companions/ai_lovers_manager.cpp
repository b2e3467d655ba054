/*
 * Runs the companion tab by switching between frames: the list, the two creation pages and the
 * chat. Enabling the tab waits briefly, shows the list and loads it. Choosing a companion sets
 * LoverID, which later messages use both to address the backend and as the key of the
 * conversation. List entries join the ids from GameConfig and the backend with the records found
 * on the device.
 */
#include "app/chat/companions/ai_lovers_manager.h"

#include "app/backend/config/game_config.h"
#include "app/chat/answers.h"
#include "app/chat/companions/popups/infor_ai_lover_popup.h"
#include "app/common/loading/loading_popup.h"
#include "framework/core/util/list_ext.h"
#include "framework/core/util/string_ext.h"
#include "framework/ui/screens/failure_text.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

constexpr double kResetSeconds = 0.5;
constexpr double kOpeningSeconds = 1;

// Each id is the position of its text, so three texts get the ids 0, 1 and 2. The member pointer
// says which field takes the text.
template <class Choice>
std::vector<Choice> ToChoices(const QStringList& texts, QString Choice::*field) {
    std::vector<Choice> choices;
    for (const QString& text : texts)
        choices.emplace_back(static_cast<int>(choices.size())).*field = text;
    return choices;
}

/// The app's own companions, then the user's in the backend's order.
QStringList ListedIds(const std::vector<AiLoverData>& owned) {
    QStringList ids;
    for (const AILoverDataConfig& companion : GameConfig::Ins().AILoverDatas)
        ids.append(companion.botId);
    for (const AiLoverData& entry : owned)
        ids.append(entry._id);
    return ids;
}

} // namespace

void AILoversManager::OnEnable() {
    WatchChatRecord();
    Popups::Ins().backPressed.Add(WhileActive(), [this] { OnBack(); });
    ResetAiLover();
}

// Leaving the chat reloads the list; leaving a creation page only shows it again. While an answer
// is streaming, back does nothing in the chat.
void AILoversManager::OnBack() {
    if (frame == ChatScreen && !IsStreaming())
        InitAILovers();
    else if (frame != ChatScreen)
        BackToList();
}

void AILoversManager::AfterLoading(double seconds, std::function<void()> step) {
    LoadingPopup::Show();
    Clock::Ins().After(this, seconds, TimeBase::Game, [shown = WhileActive(), step] {
        // The popup is dismissed even if the tab has been left, as nothing else here would take it
        // down.
        LoadingPopup::Dismiss();
        if (shown.IsAlive())
            step();
    });
}

void AILoversManager::ResetAiLover() {
    Guarded([this] { AfterLoading(kResetSeconds, [this] { InitAILovers(); }); });
}

void AILoversManager::InitAILovers() {
    ShowFrame(CreateAiFrame);
    LoadListAiLover();
}

Task<> AILoversManager::LoadStatusConfigLovers() {
    const auto answer = co_await GameService::GetLoverConfig();
    // On failure both lists in GameConfig keep what they had.
    if (!answer || answer->code != ResponseCode::SUCCESS)
        co_return;
    GameConfig& config = GameConfig::Ins();
    config.personalityLoverDatas =
        ToChoices(answer->personality, &PersonalityLoverData::personality);
    config.hobbyLoverDatas = ToChoices(answer->hobby, &HobbyLoverData::hobby);
}

Task<> AILoversManager::LoadListAiLover() {
    const auto owned = co_await DataOf(GameService::GetUserLoverList());
    // Cleared only after the answer is in, and nothing is awaited from here to the signal, so two
    // overlapping loads cannot mix their entries.
    companions.clear();
    // A failed load lists nothing, not even the app's own companions.
    for (const QString& botId : owned ? ListedIds(*owned) : QStringList()) {
        const auto record = FindCompanion(botId);
        if (!record) {
            Log::Info("The companion " + botId + " was not made on this device");
            continue;
        }
        companions.append(QVariantMap{
            {"botId", botId},
            {"name", record->botName},
            {"icon", CompanionAvatar(record->avatarId)},
            {"description",
             qtTrId("TXT_COMPANION_DESCRIPTION").arg(GetDescription(record->Personalitys))}});
    }
    listStatus = owned ? Loaded : Failed;
    if (!owned)
        failureText = FailureText(owned.TooLarge(), qtTrId("TXT_CHAT_CHECK_CONNECTION"));
    emit companionsChanged();
}

// The separators count towards the limit. A joined text of 118 characters is cut to 110 and gets
// the 4 of the ending, while one of exactly 110 stays whole.
QString AILoversManager::GetDescription(const QStringList& personalities) {
    const QString joined = personalities.join(", ");
    return joined.size() > maxCharDescription ? StringExt::Left(joined, maxCharDescription) + " ..."
                                              : joined;
}

void AILoversManager::SelectAiLover(const QString& botId) {
    Guarded([&] {
        // botId is copied because the step runs after this call has returned. The greeting is
        // drawn only then, too.
        AfterLoading(kOpeningSeconds,
                     [this, botId] { StartWithLover(botId, ListExt::Random(GreetingList)); });
    });
}

void AILoversManager::StartWithLover(const QString& botId, const QString& greeting) {
    LoverID = botId;
    partner = BotIdentity::Of(AnswerStyle(), botId);
    // A companion without a record gets the role of a default record.
    partnerRole = FindCompanion(botId).value_or(AILoverDataConfig()).role;
    emit partnerChanged();
    ShowFrame(ChatScreen);
    OpenConversation(botId, greeting);
}

void AILoversManager::ShowInforAiLover() {
    Guarded([this] {
        // There may be no popup to listen to. After a deletion the list is loaded again, so that
        // the companion disappears from it.
        if (InforAiLoverPopup* profile = InforAiLoverPopup::Show(LoverID))
            profile->deleted.Add(this, &AILoversManager::InitAILovers);
    });
}

void AILoversManager::Chat(const QString& chat, bool addNewChat) {
    Converse(GameService::ChatWithLover(chat, LoverID), LoverID, chat, addNewChat);
}

void AILoversManager::OnChatRecordDeleted() {
    ChatTextManager::OnChatRecordDeleted();
    ShowFrame(CreateAiFrame);
    companions.clear();
    // Nothing is fetched here; the status stays at Loading until the next LoadListAiLover().
    listStatus = Loading;
    emit companionsChanged();
}

void AILoversManager::ShowFrame(Frame next) {
    SetProperty(this, frame, next, &AILoversManager::frameChanged);
}

} // namespace vela
