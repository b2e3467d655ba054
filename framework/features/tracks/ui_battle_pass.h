#pragma once

#include "framework/core/audio/sound_players.h"
#include "framework/core/observer.h"
#include "framework/ui/collect/collect_handlers.h"
#include "framework/ui/rewards/ui_reward.h"
#include "framework/ui/widgets/ui_count_down_time.h"
#include "framework/ui/widgets/ui_progress.h"

#include <QAbstractListModel>

namespace zemko {

struct BattlePassLevel;

/// Watches the season pass, and the require stat that feeds it, while it is active.
class BattlePassView : public Component, public IObserver {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void OnNotify(IObservable&, const QStringList&) override { Refresh(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Refresh() = 0;
};

/// One level of the pass: its free reward, and its premium reward, which waits for the pass.
class UIBattlePassLevel : public BattlePassView {
    Q_OBJECT
    QML_ELEMENT
    /// The level shown; the list sets it.
    Q_PROPERTY(int level READ Level WRITE SetLevel NOTIFY changed)
    Q_PROPERTY(zemko::UIBaseRewardNode* reward MEMBER reward)
    Q_PROPERTY(zemko::UIBaseRewardNode* premiumReward MEMBER premiumReward)
    Q_PROPERTY(QString levelText MEMBER levelText NOTIFY changed)
    Q_PROPERTY(bool unlocked MEMBER unlocked NOTIFY changed)
    /// The level that was left last.
    Q_PROPERTY(bool lastestUnlocked MEMBER lastestUnlocked NOTIFY changed)

public:
    int Level() const;
    void SetLevel(int number);
    void SetData(const BattlePassLevel* shown);

signals:
    void changed();

protected:
    void OnCreate() override;
    void Refresh() override;
    virtual void OnClaimedReward();
    virtual void OnClaimedPremiumReward();

private:
    UIBaseRewardNode* reward = nullptr;
    UIBaseRewardNode* premiumReward = nullptr;
    QString levelText;
    bool unlocked = false;
    bool lastestUnlocked = false;
    const BattlePassLevel* battlePassLevel = nullptr;
};

/// The reward that the last level repeats, claimable each time its experience is full.
class UIBattlePassFinalReward : public UIBaseRewardNode, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool highlighted MEMBER highlighted NOTIFY highlightedChanged)

public:
    void OnNotify(IObservable&, const QStringList&) override;

signals:
    void highlightedChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClaimClicked() override;

private:
    bool highlighted = false;
};

/// The rows of the level list: one for each level of the table, then the final reward.
class BattlePassLevelModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { LevelRole = Qt::UserRole, FinalRole };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void Reload();

private:
    std::vector<int> levels;
};

/// The level list, which keeps the current level in the middle.
class UIBattlePassScroller : public BattlePassView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* model READ Model CONSTANT)
    /// The row to centre: the current level, or the final reward past the last level.
    Q_PROPERTY(int focusIndex MEMBER focusIndex NOTIFY focusRequested)
    Q_PROPERTY(bool smoothFocus MEMBER smoothFocus CONSTANT)

public:
    QAbstractItemModel* Model() { return &model; }
    /// True the first time a row shows that level, for its show animation.
    Q_INVOKABLE virtual bool FirstShow(int level) { return animated.insert(level).second; }

signals:
    void focusRequested();

protected:
    void Refresh() override;

    bool smoothFocus = false;

private:
    BattlePassLevelModel model;
    int focusIndex = 0;
    std::set<int> animated;
};

/// The same list, which glides to the current level. Its rows play their show animation once a
/// run, whichever list shows them.
class UIBattlePassOSA : public UIBattlePassScroller {
    Q_OBJECT
    QML_ELEMENT

public:
    UIBattlePassOSA() { smoothFocus = true; }
    bool FirstShow(int level) override;
};

/// The entry button: level, experience bar, and a highlight while a reward waits. While tokens fly
/// to it from `tokenCollect`, it holds the old values, and the first arrival fills the bar level by
/// level up to the new ones.
class UIBattlePassButton : public BattlePassView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIProgress* progress MEMBER progress)
    Q_PROPERTY(zemko::CollectHandler* tokenCollect MEMBER tokenCollect)
    Q_PROPERTY(zemko::SoundyPlayer* animSfx MEMBER animSfx)
    Q_PROPERTY(QString levelText MEMBER levelText NOTIFY changed)
    Q_PROPERTY(bool highlighted MEMBER highlighted NOTIFY changed)

signals:
    void changed();

protected:
    void OnFirstFrame() override;
    void OnDisable() override;
    void Refresh() override;

private:
    void StoreLast();
    void ShowLast();
    void PlayAnim();
    /// One fill of the bar, within `level`, and then the next one.
    void Fill(int level, int to, int max);

    UIProgress* progress = nullptr;
    CollectHandler* tokenCollect = nullptr;
    SoundyPlayer* animSfx = nullptr;
    QString levelText;
    bool highlighted = false;
    bool playingAnim = false;
    int lastEXP = -1;
    int lastLevel = -1;
    int lastRequire = -1;
};

/// The level and the experience still needed to leave it.
class UIBattlePassProgress : public BattlePassView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIProgress* progress MEMBER progress)
    /// The id of a text with "{progress}"; without one, the table's description.
    Q_PROPERTY(QString requireTerm MEMBER requireTerm)
    Q_PROPERTY(QString levelText MEMBER levelText NOTIFY changed)
    Q_PROPERTY(QString requireText MEMBER requireText NOTIFY changed)

signals:
    void changed();

protected:
    void Refresh() override;

private:
    UIProgress* progress = nullptr;
    QString requireTerm;
    QString levelText;
    QString requireText;
};

/// The season's number and the time left in it.
class UIBattlePassSeason : public BattlePassView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UICountDownTime* countDownTime MEMBER countDownTime)
    /// The id of a text with "{season}"; without one, "Season " and the number.
    Q_PROPERTY(QString seasonTerm MEMBER seasonTerm)
    Q_PROPERTY(QString seasonText MEMBER seasonText NOTIFY changed)

signals:
    void changed();

protected:
    void Refresh() override;

private:
    UICountDownTime* countDownTime = nullptr;
    QString seasonTerm;
    QString seasonText;
};

} // namespace zemko
