#pragma once

#include "framework/features/leaderboard/leaderboard_views.h"
#include "framework/ui/switchers/ui_radio_button.h"

namespace zemko {

/// The developers' panel of a board: the top or the centred list, the own row, and choices of
/// span and period. Its score counts up from 10, for all panels of a run.
class LeaderboardTab : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UITopLeaderboardOSA* topLeaderboard MEMBER topLeaderboard)
    Q_PROPERTY(zemko::UICenterLeaderboard* centerLeaderboard MEMBER centerLeaderboard)
    Q_PROPERTY(zemko::UIMyLeaderboardRecord* myLeaderboard MEMBER myLeaderboard)
    Q_PROPERTY(zemko::UIRadioButton* periodTypeButton MEMBER periodTypeButton)
    Q_PROPERTY(zemko::UIRadioButton* timeTypeButton MEMBER timeTypeButton)
    Q_PROPERTY(QString scoreText READ ScoreText NOTIFY scoreChanged)

public:
    static int& Score();
    QString ScoreText() const { return QString::number(Score()); }

    Q_INVOKABLE void OnRadioChanged(int value);
    Q_INVOKABLE void OnTimeTypeChanged(int value);
    Q_INVOKABLE void ShowTopLeaderboard();
    Q_INVOKABLE void ShowCenterLeaderboard();
    Q_INVOKABLE void AddScore();
    /// Gives the profile a made-up user id of 12 capital letters.
    Q_INVOKABLE void ChangeUserId();

signals:
    void scoreChanged();

private:
    void OnFirstFrame() override;
    void HideLists();

    UITopLeaderboardOSA* topLeaderboard = nullptr;
    UICenterLeaderboard* centerLeaderboard = nullptr;
    UIMyLeaderboardRecord* myLeaderboard = nullptr;
    UIRadioButton* periodTypeButton = nullptr;
    UIRadioButton* timeTypeButton = nullptr;
};

} // namespace zemko
