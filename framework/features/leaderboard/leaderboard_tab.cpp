/*
 * Routes the choices of two radio buttons to the board views and shows at most one of the two
 * lists at a time. A choice first hides both lists, so the setters called on them just store the
 * value, while the own row reloads at once when complete. The shared score lives in a service,
 * outside the panels.
 */
#include "framework/features/leaderboard/leaderboard_tab.h"

#include "framework/core/util/string_ext.h"
#include "framework/data/records/user_data.h"

namespace zemko {
namespace {

struct TabScore : Service<TabScore> {
    int score = 10;
};

} // namespace

int& LeaderboardTab::Score() {
    // Returned by reference, so AddScore changes the stored number in place: 10, then 20, then 30.
    return TabScore::Ins().score;
}

void LeaderboardTab::OnFirstFrame() {
    // Views and buttons come from the layout and stay null when left out, so each use tests them
    // first.
    if (periodTypeButton)
        connect(periodTypeButton, &UIRadioButton::changed, this, &LeaderboardTab::OnRadioChanged);
    if (timeTypeButton)
        connect(timeTypeButton, &UIRadioButton::changed, this, &LeaderboardTab::OnTimeTypeChanged);
    HideLists();
}

void LeaderboardTab::HideLists() {
    if (topLeaderboard)
        topLeaderboard->setVisible(false);
    if (centerLeaderboard)
        centerLeaderboard->setVisible(false);
}

void LeaderboardTab::OnRadioChanged(int value) {
    // Must precede the setters, since a list that is still visible would reload inside them.
    HideLists();
    // The cast checks nothing, so the buttons must carry 1 to 3; 2 gives Weekly.
    const auto span = static_cast<LeaderboardTimespan>(value);
    if (topLeaderboard)
        topLeaderboard->SetTimeSpan(span);
    if (centerLeaderboard)
        centerLeaderboard->SetTimeSpan(span);
    if (myLeaderboard)
        myLeaderboard->SetTimeSpan(span);
}

void LeaderboardTab::OnTimeTypeChanged(int value) {
    HideLists();
    const auto form = static_cast<LeaderboardTimeForm>(value);
    if (topLeaderboard)
        topLeaderboard->SetTimeForm(form);
    if (myLeaderboard)
        myLeaderboard->SetTimeForm(form);
}

void LeaderboardTab::ShowTopLeaderboard() {
    if (centerLeaderboard)
        centerLeaderboard->setVisible(false);
    if (topLeaderboard)
        topLeaderboard->setVisible(true);
}

void LeaderboardTab::ShowCenterLeaderboard() {
    if (topLeaderboard)
        topLeaderboard->setVisible(false);
    if (centerLeaderboard)
        centerLeaderboard->setVisible(true);
}

void LeaderboardTab::AddScore() {
    Score() += 10;
    emit scoreChanged();
}

void LeaderboardTab::ChangeUserId() {
    UserData::SetUserId(StringExt::RandomAlphabet(12));
}

} // namespace zemko
