/*
 * Loads the role bots once and turns them into cards for the categories and the trending list. The
 * fetched bots are merged into GameConfig, the cards are built from the merged data, and the
 * trending list then points at those same cards, so each step needs the one before it. Pictures
 * follow separately, first from files and then from the backend, while the catalogue can already
 * be used.
 */
#include "app/chat/bots/role_bot_selector.h"

#include "app/backend/client/game_service.h"
#include "app/backend/config/game_config.h"
#include "app/backend/records/file_handler.h"
#include "app/chat/answers.h"
#include "app/common/loading/loading_popup.h"
#include "framework/core/util/list_ext.h"
#include "framework/core/util/texture_2d_ext.h"
#include "framework/ui/screens/failure_text.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/background.h"
#include "platform/engine/scene/property.h"

namespace vela {
namespace {

/// A null image when there is no such file, when it is damaged, or when it is not a file of the
/// user's own: a FIFO there would hold the worker for good.
Task<QImage> StoredAvatar(const QString& personality) {
    return RunInBackground([path = FileHandler::PathOf(personality)] {
        return Files::Exists(path) ? Texture2DExt::ReadPicture(path, "PNG") : QImage();
    });
}

} // namespace

void RoleBotSelector::OnShow() {
    // std::exchange returns the old flag: false on the first call, true from the second on. The
    // back handler reads closeVisible too, so back does not close the first showing either.
    SetProperty(this, closeVisible, std::exchange(shownBefore, true),
                &RoleBotSelector::closeVisibleChanged);
    setVisible(true);
}

void RoleBotSelector::OnEnable() {
    Popups::Ins().backPressed.Add(WhileActive(), [this] {
        if (closeVisible)
            OnHide();
    });
    // Showing the selector again does not repeat a failed load; that waits for Retry().
    if (status == NotLoaded)
        UpDateData();
}

void RoleBotSelector::Pick(RoleBotCard* card) {
    if (card)
        Guarded([&] { botPicked(card->botData); });
}

void RoleBotSelector::Retry() {
    if (status == Failed)
        UpDateData();
}

Task<> RoleBotSelector::UpDateData() {
    SetProperty(this, status, Loading, &RoleBotSelector::statusChanged);
    LoadingPopup::Show();
    const auto answer = co_await DataOf(GameService::GetBotList());
    if (answer) {
        MergeRoleBots(GameConfig::Ins().categoryRoleBotDatas, *answer);
        LoadData();
        LoadTopTrending(*answer);
        emit catalogueChanged();
        // Not awaited, so the status changes and the popup goes without waiting for the pictures.
        LoadIcon();
    } else {
        failureText = FailureText(answer.TooLarge(), qtTrId("TXT_CHAT_CHECK_CONNECTION"));
    }
    SetProperty(this, status, answer ? Loaded : Failed, &RoleBotSelector::statusChanged);
    LoadingPopup::Dismiss();
}

void RoleBotSelector::LoadData() {
    categories = MakeCards(GameConfig::Ins().categoryRoleBotDatas, this);
    cards = findChildren<RoleBotCard*>(Qt::FindDirectChildrenOnly);
}

// Appends without clearing first. This works because a load starts only from NotLoaded or Failed,
// and a failed one never gets here.
void RoleBotSelector::LoadTopTrending(const std::vector<PersonalityBotData>& ranked) {
    for (const PersonalityBotData& listed : ListExt::SubList(ranked, 0, MaxTopTrending)) {
        // The entry is the card that the category shows, not a second one, so a picture set later
        // appears in both places.
        trending.append(QVariant::fromValue(ListExt::Find(cards, [&](const RoleBotCard* card) {
            return card->botData->Catergory == listed.category &&
                   card->Title() == listed.personality;
        })));
    }
}

Task<> RoleBotSelector::LoadIcon() {
    // Evaluated anew for each loop. If 30 cards have no picture and 25 of them have a file, the
    // second loop asks the backend for 5.
    const auto withoutAvatar = [this] {
        return ListExt::FindAll(cards, [](RoleBotCard* card) { return card->Avatar().isNull(); });
    };
    for (RoleBotCard* card : withoutAvatar())
        ShowAvatar(card, co_await StoredAvatar(card->Title()));

    for (RoleBotCard* card : withoutAvatar()) {
        const QImage avatar =
            co_await GameService::GetTexture2Async(card->botData->LinkImageAvatar);
        ShowAvatar(card, avatar);
        // Not awaited: a picture that cannot be stored is logged, and holds up no other.
        if (!avatar.isNull())
            FileHandler::SaveImage(avatar, card->Title());
    }
}

// A null image leaves the card as it is, so a card without a stored file is still found by the
// second loop.
void RoleBotSelector::ShowAvatar(RoleBotCard* card, const QImage& avatar) {
    if (avatar.isNull())
        return;
    card->SetAvatar(avatar);
    emit avatarLoaded();
}

} // namespace vela
