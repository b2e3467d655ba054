#pragma once

#include "framework/features/leaderboard/leaderboard_tab.h"
#include "framework/features/leaderboard/rank_up_anim_controller.h"

namespace vela {

/// Reports the test panel's score for the user, then shows the climb, if any.
class LeaderboardDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString leaderboardId MEMBER leaderboardId)
    Q_PROPERTY(zemko::RankUpAnimController* rankUp MEMBER rankUp)
    Q_PROPERTY(zemko::UIMyLeaderboardRecord* myRow MEMBER myRow)
    Q_PROPERTY(zemko::LeaderboardTab* tab MEMBER tab)
    Q_PROPERTY(bool submitting MEMBER submitting NOTIFY changed)
    Q_PROPERTY(bool climbed MEMBER climbed NOTIFY changed)
    Q_PROPERTY(bool checked MEMBER checked NOTIFY changed)

public:
    /// Raises the score by `gain` and reports it.
    Q_INVOKABLE void SubmitScore(int gain);

signals:
    void changed();

private:
    void OnFirstFrame() override;
    zemko::Task<> Submit(int gain);

    QString leaderboardId;
    zemko::RankUpAnimController* rankUp = nullptr;
    zemko::UIMyLeaderboardRecord* myRow = nullptr;
    zemko::LeaderboardTab* tab = nullptr;
    bool submitting = false;
    bool climbed = false;
    bool checked = false;
};

} // namespace vela
