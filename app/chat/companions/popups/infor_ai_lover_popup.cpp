/*
 * Shows one companion's data and deletes it on request. Show looks the id up before opening,
 * SetParams fills the fields that QML binds to, and a confirmed click runs DeleteBot. That awaits
 * DeleteCompanion, which asks the backend first and touches the local records only after success;
 * then the popup announces the deletion and closes.
 */
#include "app/chat/companions/popups/infor_ai_lover_popup.h"

#include "app/backend/config/fixed_texts.h"
#include "app/backend/records/user_chat_save_data.h"
#include "app/backend/records/user_save_data.h"
#include "app/chat/answers.h"
#include "app/chat/messages/bot_identity.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/loading/loading_popup.h"
#include "framework/ui/screens/failure_text.h"

namespace vela {
namespace {

constexpr int kRowWidth = 40;

/// Belongs to no popup, so that it ends properly whatever closes meanwhile.
Task<bool> DeleteCompanion(QString botId) {
    LoadingPopup::Show();
    const auto answer = co_await AnswerOf(GameService::DeleteLover(botId));
    LoadingPopup::Dismiss();
    // No answer and an answer with another code end alike: one notice, and the local records stay
    // as they were, so the companion can still be found.
    if (!answer || answer->code != ResponseCode::SUCCESS) {
        ConfirmDialog::ShowOneButtonNoQueue(
            qtTrId("TXT_COMPANION_NOTICE"),
            FailureText(answer.TooLarge(), NotificationDefine::TXT_ERR), {}, qtTrId("TXT_CHAT_OK"));
        co_return false;
    }
    UserSaveData& record = UserSaveData::Ins();
    std::erase_if(record.AILoverDatas, [&](const auto& made) { return made.botId == botId; });
    record.Save();
    UserChatSaveData::Ins().DeleteText(botId);
    co_return true;
}

} // namespace

InforAiLoverPopup* InforAiLoverPopup::Show(const QString& botId) {
    // The lookup protects SetParams, whose value() would throw for an id that names no companion.
    return FindCompanion(botId) ? Open({botId}) : nullptr;
}

void InforAiLoverPopup::SetParams(const ScreenParams& params) {
    BotId = params.at(0).As<QString>();
    const AILoverDataConfig companion = FindCompanion(BotId).value();
    Avatar = CompanionAvatar(companion.avatarId);
    Name = companion.botName;
    textRole = companion.role;
    gender = companion.gender;
    deletable = !companion.isDefault;
    groupTextCharacter->AddPacked(companion.Personalitys, kRowWidth);
    TextHobby->AddTexts(companion.Hobbys);
    // One signal serves all five bound properties, so it comes after the last field is set.
    emit changed();
}

void InforAiLoverPopup::DeleteOnClick() {
    // The popup may be gone by the time the user answers; the QPointer is null then and the
    // confirmation does nothing.
    const auto confirmed = [profile = QPointer(this)] {
        if (profile)
            profile->DeleteBot();
    };
    Guarded([&] {
        ConfirmDialog::Show(qtTrId("TXT_COMPANION_NOTICE"),
                            qtTrId("TXT_COMPANION_DELETE_QUESTION").arg(Name), confirmed, {},
                            qtTrId("TXT_COMPANION_YES"), qtTrId("TXT_COMPANION_NO"));
    });
}

Task<> InforAiLoverPopup::DeleteBot() {
    if (co_await DeleteCompanion(BotId)) {
        deleted();
        Hide();
    }
}

} // namespace vela
