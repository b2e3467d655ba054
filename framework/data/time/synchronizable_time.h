#pragma once

#include "platform/base/json.h"
#include "platform/engine/task.h"

namespace zemko {

struct PeriodConfig;

/// A deadline that the server reported. It hangs on the device clock, so it is trusted only
/// briefly.
class CachedTime {
public:
    explicit CachedTime(const QDateTime& time) { SetTime(time); }

    void SetTime(const QDateTime& value);
    /// Always hands out the time; true while it is fresh.
    bool TryGet(QDateTime& value) const;

private:
    QDateTime time;
    QDateTime lastCached;
};

/// A deadline inside a user record. With server time on, the server keeps it under the user's id
/// (`key`) and the timer's; with it off, every task here has finished when it is returned.
/// The owner marks its record as changed after an update.
class SynchronizableTime : public Trackable {
public:
    /// A timer that is due now.
    explicit SynchronizableTime(int id);
    SynchronizableTime() : SynchronizableTime(0) {}

    /// The deadline as last known, without asking the server.
    QDateTime LocalTime() const { return localTime.toLocalTime(); }
    /// Seconds until LocalTime(); negative once it has passed.
    double DiffSeconds() const;
    /// Ignored while the server keeps the time.
    void SetLocalTime(const QDateTime& time);

    Task<QDateTime> GetTime(QString key);

    /// Seconds count from now, and the others from the start of today.
    Task<> UpdateTimeBySecond(QString key, int seconds);
    Task<> UpdateTimeByDay(QString key, int day);
    Task<> UpdateTimeByWeek(QString key, int week);
    Task<> UpdateTimeByMonth(QString key, int month);
    Task<> UpdateTime(QString key, const PeriodConfig& period);

    /// Fetches all of a user's deadlines in one call, for the GetTime() calls that follow.
    static Task<> CacheTimes(QString key);
    static CachedTime& GetOrCreateCachedTime(int id);

private:
    using Push = Task<double> (*)(QString key, int id, int count);

    Task<> Move(Push push, QString key, int count, QDateTime localDeadline);
    void TakeFromServer(double seconds);

    int id;
    QDateTime localTime;

    BOOST_DESCRIBE_CLASS(SynchronizableTime, (), (), (), (id, localTime))
};

} // namespace zemko
