#pragma once

// The full-screen view in which a mini game plays, and its host.

#include "app/backend/config/screen_records.h"
#include "framework/ui/screens/base_view.h"

namespace vela {

/// The root of a game's screen.
class MiniGame : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnShow() { setVisible(true); }
    void OnHide() { setVisible(false); }
};

/// Puts the game's screen on the view. Each game's screen is made once, and hidden when another
/// game starts.
class MiniGameManager : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The item whose children are the games' screens; this item itself when unset.
    Q_PROPERTY(QQuickItem* gamesParent MEMBER miniGameManager)

public:
    void LoadNewGame(const MiniGameData& game);
    void ResetGame();

    /// The component of that type on the game's screen, or none.
    template <class T>
    T* GetConponetGame() const {
        const std::vector<T*> found = CurrGame ? FindInTree<T>(CurrGame) : std::vector<T*>();
        return found.empty() ? nullptr : found.front();
    }

    const std::optional<MiniGameData>& CurrGamedata() const { return currGamedata; }
    QQuickItem* CurrGame = nullptr;

private:
    QQuickItem* Parent() { return miniGameManager ? miniGameManager : this; }

    QQuickItem* miniGameManager = nullptr;
    std::optional<MiniGameData> currGamedata;
};

/// The view that the game event "GoToMiniGame" shows.
class MiniGameView : public zemko::BaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::MiniGameManager* miniGameManager MEMBER miniGameManager)

public:
    /// None before the main scene is loaded.
    static MiniGameView* Ins();

    void LoadGame(const MiniGameData& game) { miniGameManager->LoadNewGame(game); }
    MiniGameManager* Host() const { return miniGameManager; }

    /// The game being played, or none.
    static const MiniGameData* CurrentGame();

private:
    void OnCreate() override;
    void OnShow() override;
    /// Hides the game too, so that the next start does not show the last game's screen as it was
    /// left until the host shows the game afresh.
    void OnHide() override;

    MiniGameManager* miniGameManager = nullptr;
};

} // namespace vela
