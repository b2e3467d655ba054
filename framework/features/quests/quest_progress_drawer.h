#pragma once

#include "framework/features/quests/quest.h"
#include "framework/ui/rewards/ui_reward.h"
#include "framework/ui/screens/base_drawer.h"
#include "framework/ui/widgets/ui_progress.h"

namespace zemko {

/// Slides in to show each quest that an action advanced, one at a time, oldest first, with a bar
/// that runs from the quest's last progress to its new one. The queue lives for the whole run.
class QuestProgressDrawer : public BaseDrawer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleText MEMBER titleText NOTIFY questChanged)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText NOTIFY questChanged)
    /// "2 / 3" of the quest on show.
    Q_PROPERTY(QString progressText MEMBER progressText NOTIFY questChanged)
    Q_PROPERTY(zemko::UIProgressBar* progressor MEMBER progressor)
    /// What the quest gives; may be left out.
    Q_PROPERTY(zemko::UIBaseRewardNode* reward MEMBER reward)

public:
    static constexpr auto drawerName = "QuestProgress";
    static constexpr int kCapacity = 10;

    QuestProgressDrawer();

    /// Listens to the quest record of the user who is signed in.
    static void Init();
    static void Open(const std::vector<QuestPtr>& quests);
    static void Open();

signals:
    void questChanged();

protected:
    void OnOpen() override;
    void OnOpenFinished() override;
    void OnClose() override;
    virtual void UpdateUI(const Quest& quest);

private:
    static void OnQuestUpdated(const std::vector<QuestPtr>& quests);

    QString titleText;
    QString descriptionText;
    QString progressText;
    UIProgressBar* progressor = nullptr;
    UIBaseRewardNode* reward = nullptr;
};

/// A reward node of a progress screen.
class UIProgressReward : public UIBaseRewardNode {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace zemko
