#include "examples/gallery/pages/leaderboard/leaderboard_demo.h"

namespace vela {

using namespace zemko;

void LeaderboardDemo::OnFirstFrame() {
    if (!rankUp)
        return;
    rankUp->setVisible(false);
    // The own row reloads after the panel, which must read the rank from before.
    rankUp->OnReadyDone.Add(this, [this] {
        climbed = rankUp->HaveRankUp;
        checked = true;
        emit changed();
        if (myRow)
            myRow->ReloadScore();
    });
}

void LeaderboardDemo::SubmitScore(int gain) {
    if (!submitting)
        Submit(gain);
}

Task<> LeaderboardDemo::Submit(int gain) {
    submitting = true;
    checked = false;
    emit changed();
    LeaderboardTab::Score() += gain;
    if (tab)
        emit tab->scoreChanged();
    co_await Leaderboard::SubmitScoreAsync(leaderboardId,
                                           static_cast<quint64>(LeaderboardTab::Score()));
    submitting = false;
    emit changed();
    if (rankUp) {
        // Showing it again starts a new run.
        rankUp->setVisible(false);
        rankUp->setVisible(true);
    }
}

} // namespace vela
