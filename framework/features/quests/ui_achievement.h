/*
 * QML views of a single achievement and of a group's list of them. UIAchievementGroup fills its
 * list container with one UIAchievement per entry, and each row then follows its own achievement
 * as an observer. The texts and flags on show are copies made on notification, so they must be set
 * before the shared changed signal is emitted.
 */
#pragma once

#include "framework/core/observer.h"
#include "framework/core/scene/base_ui_data.h"
#include "framework/core/scene/list_container.h"
#include "framework/features/quests/user_achievement.h"
#include "framework/ui/rewards/ui_reward.h"
#include "framework/ui/widgets/ui_progress.h"

namespace zemko {

/// One achievement: its title, progress on its stat, reward and claim button.
class UIAchievement : public Component, public BaseUIData<AchievementPtr>, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIProgress* progress MEMBER progress)
    Q_PROPERTY(zemko::UIRewardDetail* rewardContainer MEMBER rewardContainer)
    Q_PROPERTY(int detailId READ DetailId NOTIFY changed)
    Q_PROPERTY(QString titleText MEMBER titleText NOTIFY changed)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText NOTIFY changed)
    /// Empty until it is claimed.
    Q_PROPERTY(QString claimedText MEMBER claimedText NOTIFY changed)
    Q_PROPERTY(QUrl icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(bool claimable MEMBER claimable NOTIFY changed)

public:
    void SetData(const AchievementPtr& data) override;
    // Ignores the scopes and rereads everything, so one path serves the first fill and later
    // changes.
    void OnNotify(IObservable& record, const QStringList& scopes) override;
    const AchievementPtr& Achievement() const { return achievement; }
    int DetailId() const { return achievement ? achievement->DetailId() : -1; }

    // The record decides whether the claim goes through; it also turns away a row without an
    // achievement.
    Q_INVOKABLE void Claim();

signals:
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UIProgress* progress = nullptr;
    UIRewardDetail* rewardContainer = nullptr;
    QString titleText;
    QString descriptionText;
    QString claimedText;
    QUrl icon;
    bool claimable = false;
    // Shared, so a row can still read an achievement that the record has dropped on a claim.
    AchievementPtr achievement;
};

/// The achievements of one group, one row each. A group that the user lacks shows none.
class UIAchievementGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int groupId MEMBER groupId)
    Q_PROPERTY(QQuickItem* container MEMBER container)
    Q_PROPERTY(QString titleText MEMBER titleText NOTIFY changed)
    Q_PROPERTY(int count MEMBER count NOTIFY changed)

public:
    std::vector<UIAchievement*> UIAchievements() const;

signals:
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    // With -1, OnEnable subscribes to nothing.
    int groupId = -1;
    QQuickItem* container = this;
    QString titleText;
    int count = 0;
    UIListContainer<AchievementPtr, UIAchievement> rows;
    // Owns the record's handler, which captures this view; OnDisable releases it.
    Trackable watching;
};

} // namespace zemko
