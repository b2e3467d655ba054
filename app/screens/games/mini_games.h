#pragma once

// The games tab: one card per configured game, each opening the game's introduction.

#include "app/backend/config/screen_records.h"
#include "framework/core/scene/prefab.h"
#include "platform/engine/scene/component.h"

namespace vela {

/// What the games ask of the main screen, which fills these in.
struct MiniGameHooks : Service<MiniGameHooks> {
    /// Starts the game through the games tab.
    std::function<void(const MiniGameData&)> loadMiniGame;
    std::function<void()> goTabGame;
};

/// One game's card.
class GameItem : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl logo READ Logo NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString countPlayers READ CountPlayers NOTIFY changed)
    Q_PROPERTY(QString priceCredit READ PriceCredit NOTIFY changed)

public:
    void SetUp(const MiniGameData& data);
    const MiniGameData& Game() const { return miniGameData; }

    QUrl Logo() const { return miniGameData.Logo.Url(); }
    QString Name() const { return miniGameData.name; }
    QString CountPlayers() const;
    QString PriceCredit() const;

    Q_INVOKABLE void OnClick();

signals:
    void changed();

private:
    MiniGameData miniGameData;
};

/// The cards, made once per position and reused.
class MiniGameHandler : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container)
    Q_PROPERTY(QQmlComponent* gameItem MEMBER gameItem)

public:
    void AddList(const std::vector<MiniGameData>& games);
    /// At the position given by the game's id.
    void AddItem(const MiniGameData& game);
    void HideAllItem();
    const QList<GameItem*>& Items() const { return RoleBotDetailItems; }

private:
    QQuickItem* container = nullptr;
    QQmlComponent* gameItem = nullptr;
    QList<GameItem*> RoleBotDetailItems;
};

/// The games tab of the main screen.
class TabMiniGameManager : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vela::MiniGameHandler* gameHandler MEMBER gameHandler)

public:
    /// Asks the backend to start the game, which charges for it.
    Task<> LoadGame(MiniGameData game);
    Q_INVOKABLE void LoadGameById(int gameId);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    /// At once, or, while a screen covers the tab, once the tab is in front.
    void Introduce(const MiniGameData& game);
    /// Takes the backend's prices and player counts, which show the next time the tab opens.
    Task<> LoadDataGame();

    MiniGameHandler* gameHandler = nullptr;
    /// Holds the wait for the tab to come in front.
    Trackable introductionDue;
};

} // namespace vela
