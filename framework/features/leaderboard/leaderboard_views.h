#pragma once

#include "framework/core/scene/base_ui_data.h"
#include "framework/core/scene/list_container.h"
#include "framework/features/leaderboard/leaderboard.h"

#include <QAbstractListModel>

namespace zemko {

/// One row of a board. Names are shown as plain text.
class UILeaderboardRecord : public Component, public BaseUIData<LeaderboardScore> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userIdText READ UserIdText NOTIFY changed)
    Q_PROPERTY(QString nameText READ NameText NOTIFY changed)
    Q_PROPERTY(QString scoreText READ ScoreText NOTIFY changed)
    Q_PROPERTY(QString rankText READ RankText NOTIFY changed)
    Q_PROPERTY(int rank READ Rank NOTIFY changed)
    /// The signed-in user's own row.
    Q_PROPERTY(bool mine READ Mine NOTIFY changed)

public:
    void SetData(const zemko::LeaderboardScore& score) override;
    /// The view itself, which the rank-up animation moves.
    QQuickItem* RectTransform() { return this; }

    QString UserIdText() const { return shown.UserId(); }
    QString NameText() const { return shown.UserName(); }
    QString ScoreText() const { return QString::number(shown.Value()); }
    QString RankText() const { return QString::number(shown.Rank()); }
    int Rank() const { return shown.Rank(); }
    bool Mine() const;

signals:
    void changed();

private:
    zemko::LeaderboardScore shown;
};

/// The user's own row on one board, span and period. It hides itself while there is none.
class UIMyLeaderboardRecord : public UILeaderboardRecord {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString leaderboardId MEMBER leaderboardId)
    Q_PROPERTY(int timeSpan READ TimeSpanNumber WRITE SetTimeSpanNumber)
    Q_PROPERTY(int timeForm READ TimeFormNumber WRITE SetTimeFormNumber)

public:
    void ReloadScore();
    /// These reload at once, also while the row is hidden.
    void SetTimeSpan(LeaderboardTimespan span);
    void SetTimeForm(LeaderboardTimeForm form);
    Task<> GetMyScore();
    Task<> GetMyLastScore();

private:
    void OnEnable() override;
    Task<> Show(bool cached, Task<std::optional<zemko::LeaderboardScore>> loading);
    int TimeSpanNumber() const { return static_cast<int>(timeSpan); }
    int TimeFormNumber() const { return static_cast<int>(timeForm); }
    void SetTimeSpanNumber(int span) { SetTimeSpan(static_cast<LeaderboardTimespan>(span)); }
    void SetTimeFormNumber(int form) { SetTimeForm(static_cast<LeaderboardTimeForm>(form)); }

    QString leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::Daily;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
    /// Counts the loads, so that only the newest is shown.
    int loads = 0;
    /// Set while this row shows itself, whose enable must not load again.
    bool showing = false;
};

/// The rows of a scrolling board. Only the count is a role: each delegate is a
/// LeaderboardViewHolder that asks its list for its row.
class LeaderboardRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list has one")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<LeaderboardScore>& Scores() const { return scores; }
    int Count() const { return static_cast<int>(scores.size()); }
    void ResetItems(std::vector<LeaderboardScore> rows);
    void InsertItemsAtEnd(const std::vector<LeaderboardScore>& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void countChanged();

private:
    std::vector<LeaderboardScore> scores;
};

class LeaderboardViewHolder;

/// What the scrolling boards share: the row store, and a state for the placeholder.
class LeaderboardListView : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the scrolling boards")
    Q_PROPERTY(zemko::LeaderboardRows* rows READ Rows CONSTANT)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY stateChanged)
    Q_PROPERTY(bool loadingNewScores MEMBER loadingNewScores NOTIFY stateChanged)
    /// A holder's item, once the list has started.
    Q_PROPERTY(bool initialized MEMBER initialized NOTIFY stateChanged)

public:
    explicit LeaderboardListView(QQuickItem* parent = nullptr);

    LeaderboardRows* Rows() { return &data; }
    /// A holder has been given an item to show.
    virtual void UpdateViewsHolder(LeaderboardViewHolder& holder);
    /// The holders on show, in no order.
    std::vector<LeaderboardViewHolder*> Holders();

signals:
    void stateChanged();

protected:
    void SetLoading(bool value);

    LeaderboardRows data;
    bool loading = false;
    bool loadingNewScores = false;
    bool initialized = false;
};

/// A delegate of a scrolling board: the row view on its root, made see-through to stand empty.
class LeaderboardViewHolder : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::LeaderboardListView* list READ List WRITE SetList)
    Q_PROPERTY(int itemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(zemko::UILeaderboardRecord* ui MEMBER ui)
    /// How far the rank-up animation has moved the row down from its place.
    Q_PROPERTY(qreal shiftY MEMBER shiftY NOTIFY shiftChanged)

public:
    UILeaderboardRecord* UI() { return ui; }
    LeaderboardListView* List() const { return list; }
    /// The layout may give the list after the index.
    void SetList(LeaderboardListView* value);
    int ItemIndex() const { return itemIndex; }
    void SetItemIndex(int index);
    void SetData(const LeaderboardScore& score);
    void SetEmpty();
    void SetShift(qreal value);

signals:
    void shiftChanged();

private:
    qreal shiftY = 0;
    LeaderboardListView* list = nullptr;
    UILeaderboardRecord* ui = nullptr;
    int itemIndex = -1;
};

/// The top of a board, a page at a time as the last row comes into view.
class UITopLeaderboardOSA : public LeaderboardListView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString leaderboardId MEMBER leaderboardId)
    Q_PROPERTY(int timeSpan READ TimeSpanNumber WRITE SetTimeSpanNumber)
    Q_PROPERTY(int timeForm READ TimeFormNumber WRITE SetTimeFormNumber)

public:
    Task<> ReloadScores();
    /// These reload while the list is shown.
    void SetTimeSpan(LeaderboardTimespan span);
    void SetTimeForm(LeaderboardTimeForm form);
    Task<std::vector<LeaderboardScore>> LoadMoreScores();
    void UpdateViewsHolder(LeaderboardViewHolder& holder) override;

    Event<> OnScoresPreLoad;
    Event<> OnScoresLoaded;
    Event<LeaderboardViewHolder&> OnViewUpdated;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    Task<> LoadNextPage();
    int TimeSpanNumber() const { return static_cast<int>(timeSpan); }
    int TimeFormNumber() const { return static_cast<int>(timeForm); }
    void SetTimeSpanNumber(int span) { SetTimeSpan(static_cast<LeaderboardTimespan>(span)); }
    void SetTimeFormNumber(int form) { SetTimeForm(static_cast<LeaderboardTimeForm>(form)); }

    QString leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::Daily;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
    /// Counts reloads: a list that arrives for a span or form that is no longer shown is dropped.
    int reloads = 0;
};

/// The rows of all time whose scores lie in a range, a page at a time.
class UIRangeLeaderboardOSA : public LeaderboardListView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString leaderboardId MEMBER leaderboardId)
    /// Text, since QML would round 64-bit numbers.
    Q_PROPERTY(QString minScore READ MinScore NOTIFY rangeChanged)
    Q_PROPERTY(QString maxScore READ MaxScore NOTIFY rangeChanged)

public:
    /// Nothing while both bounds are 0.
    Task<> ReloadScores();
    void SetScoreRange(quint64 min, quint64 max, bool reloadIfPossible);
    Q_INVOKABLE void setScoreRange(const QString& min, const QString& max);
    void UpdateViewsHolder(LeaderboardViewHolder& holder) override;

    Event<> OnScoresPreLoad;
    Event<> OnScoresLoaded;

signals:
    void rangeChanged();

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    Task<> LoadNextPage();
    QString MinScore() const { return QString::number(minScore); }
    QString MaxScore() const { return QString::number(maxScore); }

    QString leaderboardId;
    quint64 minScore = 0;
    quint64 maxScore = 0;
    int reloads = 0;
};

/// A short list around the user.
class UICenterLeaderboard : public Component,
                            public UIBaseListContainer<LeaderboardScore, UILeaderboardRecord> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString leaderboardId MEMBER leaderboardId)
    Q_PROPERTY(int timeSpan READ TimeSpanNumber WRITE SetTimeSpanNumber)
    Q_PROPERTY(int timeForm READ TimeFormNumber WRITE SetTimeFormNumber)
    Q_PROPERTY(int maxRow MEMBER maxRow)
    Q_PROPERTY(QQuickItem* container MEMBER container)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY stateChanged)
    Q_PROPERTY(int count MEMBER count NOTIFY stateChanged)

public:
    Task<> Reload();
    void SetTimeSpan(LeaderboardTimespan span);

    Event<> OnScoresPreLoad;
    Event<> OnScoresLoaded;

signals:
    void stateChanged();

private:
    void OnEnable() override;
    int TimeSpanNumber() const { return static_cast<int>(timeSpan); }
    int TimeFormNumber() const { return static_cast<int>(timeForm); }
    void SetTimeSpanNumber(int span) { SetTimeSpan(static_cast<LeaderboardTimespan>(span)); }
    void SetTimeFormNumber(int form) { timeForm = static_cast<LeaderboardTimeForm>(form); }

    QString leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::Daily;
    LeaderboardTimeForm timeForm = LeaderboardTimeForm::Current;
    int maxRow = 5;
    bool loading = false;
    int count = 0;
    int reloads = 0;
};

} // namespace zemko
