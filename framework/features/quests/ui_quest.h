#pragma once

#include "framework/core/observer.h"
#include "framework/core/scene/base_ui_data.h"
#include "framework/core/scene/list_container.h"
#include "framework/features/quests/quest.h"
#include "framework/ui/rewards/ui_reward.h"
#include "framework/ui/widgets/ui_count_down_time.h"
#include "framework/ui/widgets/ui_progress.h"

namespace zemko {

/// One quest: its texts, progress and reward, a claim button and a way to where it is done. It
/// shows the quest `questId` of the record, or the one a group view gives it.
class UIQuest : public Component, public BaseUIData<QuestPtr>, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int questId MEMBER questId)
    Q_PROPERTY(zemko::UIProgress* progress MEMBER progress)
    Q_PROPERTY(zemko::UIRewardDetail* rewardsContainer MEMBER rewardsContainer)
    /// Where flying points start from.
    Q_PROPERTY(QQuickItem* pointRewardText MEMBER pointRewardText)
    Q_PROPERTY(bool hideClaimButtonWhenInProgress MEMBER hideClaimButtonWhenInProgress)
    Q_PROPERTY(bool hideClaimButtonWhenClaimed MEMBER hideClaimButtonWhenClaimed)
    Q_PROPERTY(bool autoConsumeReward MEMBER AutoConsumeReward)

    /// The quest's definition id; -1 without one.
    Q_PROPERTY(int detailId READ DetailId NOTIFY changed)
    Q_PROPERTY(QString nameText MEMBER nameText NOTIFY changed)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText NOTIFY changed)
    Q_PROPERTY(QUrl icon MEMBER icon NOTIFY changed)
    /// Empty for a quest that gives no points.
    Q_PROPERTY(QString pointText MEMBER pointText NOTIFY changed)
    Q_PROPERTY(bool claimable MEMBER claimable NOTIFY changed)
    Q_PROPERTY(bool claimed MEMBER claimed NOTIFY changed)
    Q_PROPERTY(bool claimVisible MEMBER claimVisible NOTIFY changed)
    Q_PROPERTY(bool navigable MEMBER navigable NOTIFY changed)
    Q_PROPERTY(bool navigationEnabled MEMBER navigationEnabled NOTIFY changed)

public:
    void SetData(const QuestPtr& data) override;
    void OnNotify(IObservable& record, const QStringList& scopes) override;
    const QuestPtr& Quest() const { return quest; }
    int DetailId() const { return quest ? quest->DetailId() : -1; }
    QQuickItem* PointRewardText() const { return pointText.isEmpty() ? nullptr : pointRewardText; }

    Q_INVOKABLE void DoClaim();
    Q_INVOKABLE void DoNavigation();

    bool AutoConsumeReward = true;
    std::function<void(UIQuest&)> onQuestClaimed;

signals:
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateUI();

private:
    int questId = -1;
    UIProgress* progress = nullptr;
    UIRewardDetail* rewardsContainer = nullptr;
    QQuickItem* pointRewardText = nullptr;
    bool hideClaimButtonWhenInProgress = false;
    bool hideClaimButtonWhenClaimed = false;

    QString nameText;
    QString descriptionText;
    QUrl icon;
    QString pointText;
    bool claimable = false;
    bool claimed = false;
    bool claimVisible = true;
    bool navigable = false;
    bool navigationEnabled = false;

    QuestPtr quest;
};

class UIQuestPointProgress;

/// One threshold of a point bar, which claims its bundle once the total has reached it.
class UIQuestPointReward : public Component, public BaseUIData<PointReward> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pointText MEMBER pointText NOTIFY changed)
    Q_PROPERTY(bool unlocked READ Unlocked NOTIFY changed)
    Q_PROPERTY(bool canClaim READ CanClaim NOTIFY changed)
    Q_PROPERTY(zemko::UIRewardDetail* reward MEMBER rewardView)
    /// Its place along the bar, from 0 to 1.
    Q_PROPERTY(qreal share MEMBER share NOTIFY changed)

public:
    void SetData(const PointReward& data) override;
    void SetShare(qreal value) { SetProperty(this, share, value, &UIQuestPointReward::changed); }
    const PointReward& Reward() const { return reward; }
    bool Unlocked() const { return unlocked; }
    bool CanClaim() const { return canClaimed; }
    void SetUnlocked(bool value);
    void SetCanClaim(bool value);

    /// What the marker's button does.
    Q_INVOKABLE void ClaimReward();
    Q_INVOKABLE void OnClick();

    std::function<void(UIQuestPointReward&)> onClaimed;
    std::function<void(UIQuestPointReward&)> OnCheckClaimRewardHandle;
    std::function<void(UIQuestPointReward&)> OnClaimRewardHandle;

signals:
    void changed();

private:
    PointReward reward;
    QString pointText;
    UIRewardDetail* rewardView = nullptr;
    qreal share = 0;
    bool unlocked = false;
    bool canClaimed = false;
};

/// The points of a group on a bar, with its thresholds placed along it.
class UIQuestPointProgress : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIProgressBar* progressor MEMBER progressor)
    Q_PROPERTY(QQuickItem* rewardContainer MEMBER rewardContainer)
    Q_PROPERTY(QString progressText MEMBER progressText NOTIFY changed)
    Q_PROPERTY(int maxRequired MEMBER MaxRequired NOTIFY changed)

public:
    void SetQuestGroup(const QuestGroupPtr& group);
    void SetValue(int point);
    /// Grants a threshold's bundle once the group has reached it.
    void DoClaimReward(UIQuestPointReward& marker, int multiply);

    int MaxRequired = 0;

signals:
    void changed();

protected:
    virtual void OnRewardClicked(UIQuestPointReward& marker);

    UIProgressBar* progressor = nullptr;
    QQuickItem* rewardContainer = nullptr;
    QString progressText;
    QuestGroupPtr group;
    UIListContainer<PointReward, UIQuestPointReward> listContainer;
};

/// The quests of one group, with its refresh countdown, an optional point bar, and points that
/// fly from a claimed row to the bar.
class UIQuestGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int groupId MEMBER groupId NOTIFY groupIdChanged)
    Q_PROPERTY(QQuickItem* questContainer MEMBER questContainer)
    Q_PROPERTY(zemko::UICountDownTime* refeshTimeText MEMBER refeshTimeText)
    Q_PROPERTY(bool statusSorting MEMBER statusSorting)
    Q_PROPERTY(bool autoConsumeReward MEMBER autoConsumeReward)
    Q_PROPERTY(zemko::UIQuestPointProgress* pointProgress MEMBER pointProgress)
    Q_PROPERTY(QQuickItem* pointImage MEMBER pointImage)
    Q_PROPERTY(bool destroyRedundant MEMBER destroyRedundant)
    /// The user has this group.
    Q_PROPERTY(bool active MEMBER active NOTIFY activeChanged)

public:
    QuestGroupPtr QuestGroup() const { return group; }
    std::vector<UIQuest*> Rows() const;

    std::function<void(UIQuest&)> onQuestClaimed;

signals:
    void groupIdChanged();
    void activeChanged();
    /// A point leaves `from` for `to`, both in this view's coordinates, after `delay` seconds.
    void pointFlown(QPointF from, QPointF to, qreal delay);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnGroupRefeshed();
    virtual void OnGroupUpdated();
    virtual void OnQuestClaimed(UIQuest& row);
    virtual void OnPointUpdated(int lastPoint, int currentPoint);

private:
    int groupId = -1;
    QQuickItem* questContainer = nullptr;
    UICountDownTime* refeshTimeText = nullptr;
    bool statusSorting = false;
    bool autoConsumeReward = true;
    UIQuestPointProgress* pointProgress = nullptr;
    QQuickItem* pointImage = nullptr;
    bool destroyRedundant = false;
    bool active = false;

    QuestGroupPtr group;
    QPointer<UIQuest> questClaimed;
    UIListContainer<QuestPtr, UIQuest> listContainer;
    /// Owns the handlers of the group that is shown.
    Trackable watching;
};

} // namespace zemko
