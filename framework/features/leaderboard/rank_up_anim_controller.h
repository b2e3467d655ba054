#pragma once

#include "framework/core/audio/sound_players.h"
#include "framework/features/leaderboard/leaderboard_views.h"
#include "framework/ui/widgets/ui_particle_effect.h"

namespace zemko {

/// The list under a rank-up: the rows from a little above the new rank down to the old one. Rows
/// at the two hidden indexes stand empty, for the user's own row that moves over them.
class UILeaderboardRankUpOSA : public LeaderboardListView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString leaderboardId MEMBER leaderboardId)
    Q_PROPERTY(int timeSpan MEMBER timeSpan)
    Q_PROPERTY(qreal rowSize MEMBER rowSize NOTIFY layoutChanged)
    Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal listHeight MEMBER listHeight NOTIFY layoutChanged)
    /// The item at the top of the viewport, in items; fractions scroll between them.
    Q_PROPERTY(qreal scrollPosition MEMBER scrollPosition NOTIFY layoutChanged)
    Q_PROPERTY(bool scrollEnabled MEMBER scrollEnabled NOTIFY layoutChanged)
    Q_PROPERTY(bool dragEnabled MEMBER dragEnabled NOTIFY layoutChanged)

public:
    void SetScores(std::vector<LeaderboardScore> rows);
    const std::vector<LeaderboardScore>& Scores() const { return data.Scores(); }
    void UpdateViewsHolder(LeaderboardViewHolder& holder) override;
    void SetDragEnable(bool value);
    void SetScrollEnable(bool value);
    void SetListHeight(qreal value);
    void SetScrollPosition(qreal value);

    void SetBoard(const QString& board, int span) {
        leaderboardId = board;
        timeSpan = span;
    }
    qreal RowSize() const { return rowSize; }
    qreal Spacing() const { return spacing; }

    int HideIndex1 = -1;
    int HideIndex2 = -1;
    /// When it starts, and whenever it is shown again.
    Event<> OnReady;

signals:
    void layoutChanged();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    QString leaderboardId;
    int timeSpan = 1;
    qreal rowSize = 56;
    qreal spacing = 8;
    qreal listHeight = 0;
    qreal scrollPosition = 0;
    bool scrollEnabled = true;
    bool dragEnabled = true;
};

/// Celebrates a better rank on one board: the user's own row climbs from where it was to where it
/// is. Without a climb the panel hides itself. Either way it raises OnReadyDone.
class RankUpAnimController : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString leaderboardId MEMBER leaderboardId)
    Q_PROPERTY(int timeSpan READ TimeSpanNumber WRITE SetTimeSpanNumber)
    Q_PROPERTY(zemko::UILeaderboardRankUpOSA* rankUpOSA MEMBER rankUpOSA)
    Q_PROPERTY(zemko::UILeaderboardRecord* myScore MEMBER myScore)
    /// Holds the own row's motions; those whose objectName is a key restart at that moment.
    Q_PROPERTY(QObject* myScoreAnimation MEMBER myScoreAnimation)
    Q_PROPERTY(QString animationStartKey MEMBER animationStartKey)
    Q_PROPERTY(QString animationEndKey MEMBER animationEndKey)
    Q_PROPERTY(bool manualPlay MEMBER manualPlay)
    Q_PROPERTY(float startDelay MEMBER startDelay)
    Q_PROPERTY(float moveDuration MEMBER moveDuration)
    Q_PROPERTY(float scrollDuration MEMBER scrollDuration)
    Q_PROPERTY(int maxVisibleRow MEMBER maxVisibleRow)
    Q_PROPERTY(bool testModeEnabled MEMBER testModeEnabled)
    Q_PROPERTY(int fakeRank MEMBER fakeRank)
    Q_PROPERTY(int offset MEMBER offset)
    Q_PROPERTY(int padTop MEMBER padTop)
    Q_PROPERTY(int minFakeRow MEMBER minFakeRow)
    Q_PROPERTY(bool enableLog MEMBER enableLog)
    Q_PROPERTY(zemko::SoundPlayerBase* startSfx MEMBER startSfx)
    Q_PROPERTY(zemko::SoundPlayerBase* rankStepSfx MEMBER rankStepSfx)
    Q_PROPERTY(zemko::SoundPlayerBase* endSfx MEMBER endSfx)
    Q_PROPERTY(zemko::SoundPlayerBase* scrollEndSfx MEMBER scrollEndSfx)
    Q_PROPERTY(zemko::UIParticleEffect* scaleInVfx MEMBER scaleInVfx)
    Q_PROPERTY(zemko::UIParticleEffect* scaleOutVfx MEMBER scaleOutVfx)

    Q_PROPERTY(bool haveRankUp MEMBER HaveRankUp NOTIFY readyDone)
    /// Where the own row stands over the list, from its top.
    Q_PROPERTY(qreal myScoreY MEMBER myScoreY NOTIFY myScoreChanged)
    Q_PROPERTY(bool myScoreShown MEMBER myScoreShown NOTIFY myScoreChanged)
    /// The places climbed, and the rank before.
    Q_PROPERTY(int diff MEMBER diff NOTIFY readyDone)
    Q_PROPERTY(int lastRank MEMBER lastRank NOTIFY readyDone)
    Q_PROPERTY(bool pending READ Pending NOTIFY readyDone)

public:
    /// Plays the prepared climb when `manualPlay` holds it back; once only.
    Q_INVOKABLE void PlayRankUpAnimation();

    void NotifyOnStart();
    void NotifyOnRankStep();
    /// The layout calls it when its end motion has played.
    Q_INVOKABLE void NotifyOnEnded();
    /// The layout calls them as the own row grows on lifting off and shrinks on landing.
    Q_INVOKABLE void NotifyOnScaleIn();
    Q_INVOKABLE void NotifyOnScaleOut();
    void EndScroll();
    static int Invert(int maxVisible, int index) { return maxVisible - 1 - index; }

    bool Pending() const { return static_cast<bool>(RankUpAnimationCallback); }

    std::optional<LeaderboardScore> MyScoreData;
    bool HaveRankUp = false;
    Event<> OnStart;
    Event<> OnRankStep;
    Event<> OnEnded;
    Event<> OnReadyDone;

signals:
    void readyDone();
    void myScoreChanged();
    void rankStepped();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    Task<> OnScrollReady();
    void HideWithoutClimb();
    void Animate();
    void AnimateShift(double step);
    void AnimateScroll(double step);
    void ShowCopyRank(int rank);
    void SetMyScoreY(qreal y);
    void RestartAnimations(const QString& key);
    int TimeSpanNumber() const { return static_cast<int>(timeSpan); }
    void SetTimeSpanNumber(int span) { timeSpan = static_cast<LeaderboardTimespan>(span); }

    QString leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::Daily;
    UILeaderboardRankUpOSA* rankUpOSA = nullptr;
    UILeaderboardRecord* myScore = nullptr;
    QObject* myScoreAnimation = nullptr;
    QString animationStartKey = "start";
    QString animationEndKey = "end";
    bool manualPlay = false;
    float startDelay = 1;
    float moveDuration = 1;
    float scrollDuration = 2;
    int maxVisibleRow = 4;
    bool testModeEnabled = false;
    int fakeRank = 1;
    int offset = 20;
    int padTop = 3;
    int minFakeRow = 20;
    bool enableLog = true;
    SoundPlayerBase* startSfx = nullptr;
    SoundPlayerBase* rankStepSfx = nullptr;
    SoundPlayerBase* endSfx = nullptr;
    SoundPlayerBase* scrollEndSfx = nullptr;
    UIParticleEffect* scaleInVfx = nullptr;
    UIParticleEffect* scaleOutVfx = nullptr;
    std::function<void()> RankUpAnimationCallback;

    // One run.
    int lastRank = 0;
    int newRank = 0;
    std::vector<LeaderboardScore> scores;
    int myScoreIndex = -1;
    int myLastScoreIndex = -1;
    LeaderboardScore copy;
    int diff = 0;
    qreal myScoreY = 0;
    bool myScoreShown = false;
    int runs = 0;
};

} // namespace zemko
