/*
 * Hosts the screens of the mini games under one parent item. A game's screen is built from its
 * template on the first start and found again by object name later, after the others have been
 * hidden. The view registers itself when created, which lets static calls from elsewhere reach the
 * view and the game being played.
 */
#include "app/screens/games/mini_game_host.h"

#include "app/backend/config/game_config.h"
#include "app/backend/records/user_save_data.h"
#include "framework/core/audio/soundy.h"

namespace vela {
namespace {

constexpr float kFade = 0.5f;

void Follow(const QString& volumeParam, bool on) {
    (on ? Soundy::ToUnmute : Soundy::ToMute)(volumeParam, kFade);
}

struct HostState : Service<HostState> {
    // Becomes null by itself when the view is destroyed, so `Ins` then returns none instead of a
    // dangling pointer.
    QPointer<MiniGameView> view;
};

} // namespace

void MiniGameManager::LoadNewGame(const MiniGameData& game) {
    ResetGame();
    currGamedata = game;
    // The template is taken from the configured entry with the same id, not from the record passed
    // in.
    const std::vector<MiniGameData>& games = GameConfig::Ins().MiniGames;
    const auto entry = std::ranges::find(games, game.id, &MiniGameData::id);
    if (entry == games.end() || !entry->GameTemplate)
        throw Error(QString("The game %1 has no screen").arg(game.name));
    const QString name = entry->GameTemplate.layout;
    QQuickItem* instance = nullptr;
    for (QQuickItem* child : Parent()->childItems()) {
        if (child->objectName() == name)
            instance = child;
    }
    if (instance) {
        if (auto* miniGame = qobject_cast<MiniGame*>(instance))
            miniGame->OnShow();
        else
            instance->setVisible(true);
    } else {
        // Named after its template, so that the next start of the game finds it.
        instance = Prefab(entry->GameTemplate).Instantiate(Parent(), {{"objectName", name}});
        instance->setPosition({0, 0});
        instance->setSize(Parent()->size());
        instance->setScale(1);
        // The size set above holds only for now; these keep the screen filling its parent. With
        // `instance` as context, the connections end when the screen is destroyed.
        QObject::connect(Parent(), &QQuickItem::widthChanged, instance,
                         [instance, parent = Parent()] { instance->setWidth(parent->width()); });
        QObject::connect(Parent(), &QQuickItem::heightChanged, instance,
                         [instance, parent = Parent()] { instance->setHeight(parent->height()); });
    }
    CurrGame = instance;
}

// Only hides: `CurrGame` and the game's record stay, so `CurrentGame` still answers afterwards.
void MiniGameManager::ResetGame() {
    // Also those that only the hidden view hides, so that the next one shown is enabled anew.
    for (QQuickItem* child : Parent()->childItems()) {
        if (auto* game = qobject_cast<MiniGame*>(child))
            game->OnHide();
    }
}

MiniGameView* MiniGameView::Ins() {
    return HostState::Ins().view;
}

// The pointer leads into the manager's own record, which the next `LoadNewGame` overwrites, so
// copy what has to last longer.
const MiniGameData* MiniGameView::CurrentGame() {
    const MiniGameView* view = Ins();
    if (!view || !view->miniGameManager || !view->miniGameManager->CurrGamedata())
        return nullptr;
    return &*view->miniGameManager->CurrGamedata();
}

void MiniGameView::OnCreate() {
    BaseView::OnCreate();
    HostState::Ins().view = this;
}

void MiniGameView::OnShow() {
    BaseView::OnShow();
    // Applied at each show, so the volumes match the saved switches as they are now.
    Follow(Soundy::MusicParam(), UserSaveData::Ins().MusicOn);
    Follow(Soundy::IngameSfxParam(), UserSaveData::Ins().SfxOn);
}

void MiniGameView::OnHide() {
    if (miniGameManager)
        miniGameManager->ResetGame();
}

} // namespace vela
