#pragma once

#include "framework/core/observer.h"
#include "framework/ui/collect/counters.h"
#include "framework/ui/rewards/ui_reward.h"
#include "framework/ui/widgets/ui_progress.h"
#include "framework/ui/widgets/ui_unlock_content.h"

#include <QAbstractListModel>

namespace zemko {

class StatProgressGroup;
struct ProgressDetail;
struct StatProgressGroupDetail;

/// One step of a reward track: its name and requirement, what it unlocks, and its free and premium
/// rewards. It also draws its piece of the track's line: the second half of the step before it,
/// and the first half of its own.
class UIStatProgress : public Component, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    /// The list sets these two.
    Q_PROPERTY(int groupId MEMBER groupId WRITE SetGroupId)
    Q_PROPERTY(int stepId MEMBER stepId WRITE SetStepId)
    Q_PROPERTY(zemko::UIUnlockContents* unlockContents MEMBER unlockContents)
    Q_PROPERTY(zemko::UIBaseRewardNode* reward MEMBER reward)
    Q_PROPERTY(zemko::UIBaseRewardNode* premiumReward MEMBER premiumReward)

    Q_PROPERTY(QString nameText MEMBER nameText NOTIFY changed)
    Q_PROPERTY(QString requireValueText MEMBER requireValueText NOTIFY changed)
    Q_PROPERTY(bool reached MEMBER reached NOTIFY changed)
    /// How much of the line above and below the node is filled, from 0 to 1.
    Q_PROPERTY(float fillBefore MEMBER fillBefore NOTIFY changed)
    Q_PROPERTY(float fillAfter MEMBER fillAfter NOTIFY changed)
    Q_PROPERTY(bool first MEMBER first NOTIFY changed)
    Q_PROPERTY(bool last MEMBER last NOTIFY changed)

public:
    void SetData(int trackId, const ProgressDetail* step);
    const ProgressDetail* Detail() const { return step; }
    void OnNotify(IObservable&, const QStringList&) override { UpdateUI(); }
    virtual void UpdateUI();
    virtual void SetUnlockContents(std::vector<const UnlockContentDetail*> contents);
    void DoClaimReward();
    void DoClaimPremiumReward();

signals:
    void changed();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetGroupId(int id);
    void SetStepId(int id);
    StatProgressGroup* Group() const;
    void UpdateLine(const StatProgressGroupDetail& track, int value);

    int groupId = -1;
    int stepId = -1;
    UIUnlockContents* unlockContents = nullptr;
    UIBaseRewardNode* reward = nullptr;
    UIBaseRewardNode* premiumReward = nullptr;

    QString nameText;
    QString requireValueText;
    bool reached = false;
    float fillBefore = 0;
    float fillAfter = 0;
    bool first = false;
    bool last = false;
    const ProgressDetail* step = nullptr;
};

/// The steps of one track by ascending requirement.
class ProgressStepModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { StepRole = Qt::UserRole };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{StepRole, "progressStep"}}; }
    void SetSteps(std::vector<int> ids);

private:
    std::vector<int> steps;
};

/// A track's steps in a list. It keeps the row of the user's current step at hand, for a focus
/// button to bring back into view.
class UIUserProgressorScroller : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int stat MEMBER stat)
    Q_PROPERTY(QAbstractItemModel* model READ Model CONSTANT)
    /// The track shown, which may be the one linked to `stat`'s.
    Q_PROPERTY(int groupId MEMBER groupId NOTIFY loaded)
    Q_PROPERTY(int currentValue MEMBER currentValue NOTIFY currentChanged)
    Q_PROPERTY(QString currentValueText READ CurrentValueText NOTIFY currentChanged)
    Q_PROPERTY(int focusIndex MEMBER focusIndex NOTIFY currentChanged)
    Q_PROPERTY(bool smoothFocus MEMBER smoothFocus CONSTANT)

public:
    QAbstractItemModel* Model() { return &model; }
    /// Loads the track once; throws for a `stat` of -1.
    void UpdateProgresses();
    /// True the first time a row shows that step, for its show animation.
    Q_INVOKABLE virtual bool FirstShow(int stepId) { return animated.insert(stepId).second; }
    /// Reads the user's value again, as the view has moved.
    Q_INVOKABLE void OnScrolled();

signals:
    void loaded();
    void currentChanged();
    /// Asks the layout to bring `focusIndex` to the middle.
    void focusRequested(double duration);

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

    bool smoothFocus = false;

private:
    QString CurrentValueText() const { return QString::number(currentValue); }
    void ReadCurrent();

    int stat = -1;
    int groupId = -1;
    int currentValue = 0;
    int focusIndex = 0;
    ProgressStepModel model;
    const StatProgressGroupDetail* groupDetail = nullptr;
    std::set<int> animated;
};

/// The same list, which glides to the current step. Its steps play their show animation once a
/// run, whichever list shows them.
class UIUserProgressorOSA : public UIUserProgressorScroller {
    Q_OBJECT
    QML_ELEMENT

public:
    UIUserProgressorOSA() { smoothFocus = true; }
    bool FirstShow(int stepId) override;
};

/// The user's progress within the current level of a track: the bar between this level and the
/// next, the level, the steps of the linked track inside the level, and the next reward. A level
/// change runs the bar to its end before it starts in the new level's range.
class UIUserProgressor : public Component, public IObserver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int stat MEMBER stat)
    Q_PROPERTY(QString prefix MEMBER prefix)
    Q_PROPERTY(QString suffix MEMBER suffix)
    Q_PROPERTY(bool autoUpdate MEMBER autoUpdate)
    Q_PROPERTY(zemko::UIProgress* progressor MEMBER progressor)
    Q_PROPERTY(zemko::UIProgress* bufferProgressor MEMBER bufferProgressor)
    Q_PROPERTY(zemko::UIRewardDetail* rewards MEMBER rewards)
    /// The duration of a bar's fill, in seconds.
    Q_PROPERTY(float duration MEMBER duration)

    Q_PROPERTY(QString targetText MEMBER targetText NOTIFY changed)
    /// Where the linked steps inside the level stand along the bar, from 0 to 1.
    Q_PROPERTY(QVariantList lines MEMBER lines NOTIFY changed)
    /// Where the next of those steps stands; 1 when all are reached.
    Q_PROPERTY(double cursor MEMBER cursor NOTIFY changed)
    Q_PROPERTY(bool hasLines MEMBER hasLines NOTIFY changed)

public:
    void OnNotify(IObservable&, const QStringList&) override;
    void UpdateProgress();
    void UpdateAccumulatedProgress();
    void UpdateReward();
    void UpdateLines();
    void SetTargetText(const QString& text);

signals:
    void changed();

protected:
    void OnFirstFrame() override;

private:
    int Value(int statId) const;
    void SetRange(UIProgress* bar, Range range, int value, bool instantly = false);
    void ApplyLevel(bool rose, int progress);

    int stat = -1;
    QString prefix;
    QString suffix;
    bool autoUpdate = false;
    UIProgress* progressor = nullptr;
    UIProgress* bufferProgressor = nullptr;
    UIRewardDetail* rewards = nullptr;
    float duration = 0.6f;

    QString targetText;
    QVariantList lines;
    double cursor = 0;
    bool hasLines = false;

    const StatProgressGroupDetail* progressGroup = nullptr;
    int lastValue = 0;
    bool useBuffer = false;
    int bufferStat = -1;
    Range shownRange{0, 0};
};

/// One stat as text, between a prefix and a suffix that are ids of texts or plain.
class UIUserStat : public Component, public IObserver, public IStatCounter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int stat MEMBER stat)
    Q_PROPERTY(QString prefix MEMBER prefix)
    Q_PROPERTY(QString suffix MEMBER suffix)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    void OnNotify(IObservable&, const QStringList&) override;
    int Stat() const override { return stat; }
    void UpdateText(const QString& value) override;

signals:
    void textChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int stat = -1;
    QString prefix;
    QString suffix;
    QString text;
};

} // namespace zemko
