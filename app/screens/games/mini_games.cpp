/*
 * Fills the games tab with cards, introduces one randomly picked game whenever the tab is enabled,
 * and starts a game once the backend has accepted the play. Cards and introductions work on copies
 * of the entries in GameConfig, whose prices and player counts LoadDataGame overwrites in place.
 * LoadGame closes the introduction, asks the backend, and on success refreshes the credit and
 * hands the game to MiniGameView.
 */
#include "app/screens/games/mini_games.h"

#include "app/backend/config/game_config.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/profile/currencies.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/screens/games/mini_game_host.h"
#include "app/screens/games/mini_game_popups.h"
#include "app/screens/games/mini_game_service.h"
#include "app/screens/premium/earn_reward_popup.h"
#include "app/screens/premium/subscription_popup.h"
#include "framework/data/store/local_data.h"
#include "framework/ui/screens/failure_text.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/covers.h"

namespace vela {
namespace {

constexpr double kShowGameDelay = 0.2;

Task<> RefreshCredit() {
    // Taken before the wait, so that a balance arriving after this owner has gone is dropped
    // instead of being stored.
    const Owner user = TokenCredit::Currency().get();
    const auto answer = co_await GameService::GetUserCredit();
    if (user.IsAlive() && answer && answer->data)
        TokenCredit::SetValue(*answer->data);
}

} // namespace

void GameItem::SetUp(const MiniGameData& data) {
    setVisible(true);
    miniGameData = data;
    emit changed();
}

QString GameItem::CountPlayers() const {
    return qtTrId("TXT_GAMES_PLAYERS").arg(miniGameData.selectCount);
}

QString GameItem::PriceCredit() const {
    return qtTrId("TXT_GAMES_PRICE").arg(miniGameData.creditPrice);
}

void GameItem::OnClick() {
    Guarded([this] { IntroduceMiniGamePopup::Show(miniGameData); });
}

void MiniGameHandler::AddList(const std::vector<MiniGameData>& games) {
    for (const MiniGameData& game : games)
        AddItem(game);
}

// The id is the card's index. With no cards yet, a game of id 2 makes three cards and shows only
// the last; two games with the same id share a card, and the later one wins.
void MiniGameHandler::AddItem(const MiniGameData& game) {
    if (game.id < 0)
        throw Error(QString("The game %1 has no place in the list").arg(game.name));
    while (RoleBotDetailItems.size() <= game.id) {
        auto* card = qobject_cast<GameItem*>(Prefab(gameItem).Instantiate(container));
        if (!card)
            throw Error("The card template of the games is no GameItem");
        // Stays hidden until SetUp shows it, so an id that no game uses leaves no blank card.
        card->setVisible(false);
        RoleBotDetailItems.append(card);
    }
    RoleBotDetailItems[game.id]->SetUp(game);
}

// Runs before AddList, which shows again only the cards of games still in the list.
void MiniGameHandler::HideAllItem() {
    for (GameItem* card : std::as_const(RoleBotDetailItems))
        card->setVisible(false);
}

void TabMiniGameManager::OnEnable() {
    Init();
}

void TabMiniGameManager::OnDisable() {
    // Drops a waiting introduction, which would otherwise open for a tab no longer enabled.
    introductionDue.ReleaseOwned();
}

void TabMiniGameManager::Init() {
    // Not awaited, so the cards below do not wait for the backend's answer.
    LoadDataGame();
    gameHandler->HideAllItem();
    const std::vector<MiniGameData>& games = GameConfig::Ins().MiniGames;
    gameHandler->AddList(games);
    if (!games.empty())
        Introduce(games[SharedRandom().Int(0, int(games.size()))]);
}

// The introduction is for the user who sees the tab: one enabled behind a page waits until the
// page has gone. A notice passing over the tab holds nothing back.
void TabMiniGameManager::Introduce(const MiniGameData& game) {
    introductionDue.ReleaseOwned();
    if (!Covers::IsBehindPage(this))
        return IntroduceMiniGamePopup::Show(game);
    Covers::Ins().changed.Add(&introductionDue, [this, game] {
        // A change of covers can leave a page in front; the wait then goes on.
        if (Covers::IsBehindPage(this))
            return;
        introductionDue.ReleaseOwned();
        Guarded([&] { IntroduceMiniGamePopup::Show(game); });
    });
}

Task<> TabMiniGameManager::LoadDataGame() {
    const std::optional<GameDataResult> answer = co_await MiniGameService::GetGameList();
    if (!answer || !answer->data)
        co_return;
    std::vector<MiniGameData>& games = GameConfig::Ins().MiniGames;
    for (const GameData& data : *answer->data) {
        // Matched by the backend's gameID, not by the id that places the card. Games unknown to
        // the configuration are skipped, and those missing from the answer keep their old values.
        const auto game = std::ranges::find(games, data.gameId, &MiniGameData::gameID);
        if (game != games.end()) {
            game->creditPrice = data.creditPrice;
            game->selectCount = data.selectCount;
        }
    }
}

void TabMiniGameManager::LoadGameById(int gameId) {
    const std::vector<MiniGameData>& games = GameConfig::Ins().MiniGames;
    const auto game = std::ranges::find(games, gameId, &MiniGameData::id);
    if (game != games.end())
        LoadGame(*game);
}

// Takes the game by value, so the coroutine has its own copy after the wait.
Task<> TabMiniGameManager::LoadGame(MiniGameData game) {
    IntroduceMiniGamePopup::Dismiss();
    const ResponeResult answer = co_await MiniGameService::PlayGame(game.gameID);
    if (answer.code == ResponseCode::OUT_OF_CREDIT) {
        // With a MaxCountAds of 5, a CoundAds of 4 still offers the reward, while 5 leads to the
        // subscription.
        if (GameManager::Ins().CoundAds < GameManager::Ins().MaxCountAds)
            EarnRewardPopup::Show([] {});
        else
            SubscriptionPopup::Show();
        co_return;
    }
    // Only a paid play opens the game; a failure must not give it away.
    if (answer.code != ResponseCode::SUCCESS) {
        const bool disk = zemko::LocalData::DiskFailing();
        ConfirmDialog::ShowOneButtonNoQueue(
            qtTrId("TXT_GAMES_ERROR_TITLE"),
            FailureText(answer.code == ResponseCode::ANSWER_TOO_LARGE,
                        qtTrId(disk ? "TXT_GAMES_DISK_FAILING" : "TXT_GAMES_ERROR")),
            {}, qtTrId("TXT_GAMES_OK"));
        co_return;
    }
    // The play has been charged; the header shows the balance that is left.
    RefreshCredit();
    GameEvents::Raise("GoToMiniGame");
    Clock::Ins().After(kShowGameDelay, TimeBase::Real, [game] {
        // Looked up when the delay is over, not when it starts, so the view has that time to
        // appear.
        if (MiniGameView* view = MiniGameView::Ins())
            view->LoadGame(game);
    });
}

} // namespace vela
