/*
 * Keeps a deadline as a point on the device clock and, with server time on, sets it anew from the
 * seconds that the server reports. Each update works out a local deadline, and Move() then either
 * keeps it or pushes the count and takes the server's answer instead. Those answers also go into a
 * table by timer id, which GetTime() consults before it asks the server and which CacheTimes() can
 * fill in advance.
 */
#include "framework/data/time/synchronizable_time.h"

#include "framework/core/settings/global_config.h"
#include "framework/data/definitions/conditions.h"
#include "framework/data/time/sync_date.h"

namespace zemko {
namespace {

constexpr int kFreshSeconds = 5;
constexpr double kCenturySeconds = 100 * 365.25 * 86'400;

struct State : Service<State> {
    std::map<int, CachedTime> cachedTimes;
};

QDate Today() {
    return Clock::Ins().Now().date();
}

QDateTime FromNow(double seconds) {
    // Bounded before rounding, because a huge value would not fit the integer of milliseconds. An
    // answer of 1e300 becomes 3,155,760,000 s, a century from now.
    const double bounded = std::clamp(seconds, -kCenturySeconds, kCenturySeconds);
    return Clock::Ins().Now().addMSecs(std::llround(bounded * 1000));
}

} // namespace

void CachedTime::SetTime(const QDateTime& value) {
    time = value;
    lastCached = Clock::Ins().Now();
}

bool CachedTime::TryGet(QDateTime& value) const {
    value = time;
    // Freshness counts from when the time was stored, not from the deadline: stored at 12:00:00,
    // it is fresh until just before 12:00:05.
    return lastCached.addSecs(kFreshSeconds) > Clock::Ins().Now();
}

SynchronizableTime::SynchronizableTime(int id) : id(id), localTime(Clock::Ins().Now()) {}

double SynchronizableTime::DiffSeconds() const {
    return Clock::Ins().Now().msecsTo(localTime) / 1000.0;
}

void SynchronizableTime::SetLocalTime(const QDateTime& time) {
    if (!GlobalConfig::Ins().SyncDate())
        localTime = time;
}

Task<QDateTime> SynchronizableTime::GetTime(QString key) {
    if (GlobalConfig::Ins().SyncDate()) {
        // A timer that the server never reported has been due since midnight.
        const auto cached = State::Ins().cachedTimes.try_emplace(id, Today().startOfDay()).first;
        // TryGet() writes localTime even when the entry is stale, so that is the value left if the
        // server call fails. An entry made just above is fresh, and so answers midnight without a
        // call.
        if (!cached->second.TryGet(localTime))
            TakeFromServer(co_await SyncDate::Get(key, id));
    }
    co_return LocalTime();
}

Task<> SynchronizableTime::UpdateTimeBySecond(QString key, int seconds) {
    return Move(&SyncDate::PushSeconds, key, seconds, FromNow(seconds));
}

Task<> SynchronizableTime::UpdateTimeByDay(QString key, int day) {
    // One day from 15 May 18:00 is 16 May 00:00, not 18:00. A count of 0 gives last midnight,
    // which is already due.
    return Move(&SyncDate::PushDays, key, day, Today().addDays(day).startOfDay());
}

Task<> SynchronizableTime::UpdateTimeByWeek(QString key, int week) {
    return Move(&SyncDate::PushWeek, key, week, Today().addDays(7LL * week).startOfDay());
}

Task<> SynchronizableTime::UpdateTimeByMonth(QString key, int month) {
    // A day that the target month lacks becomes its last one: a month from 31 January is the end
    // of February.
    return Move(&SyncDate::PushMonth, key, month, Today().addMonths(month).startOfDay());
}

Task<> SynchronizableTime::UpdateTime(QString key, const PeriodConfig& period) {
    switch (period.type) {
    case PeriodType::Second:
        co_return co_await UpdateTimeBySecond(key, period.duration);
    case PeriodType::Day:
        co_return co_await UpdateTimeByDay(key, period.duration);
    case PeriodType::Week:
        co_return co_await UpdateTimeByWeek(key, period.duration);
    case PeriodType::Month:
        co_return co_await UpdateTimeByMonth(key, period.duration);
    }
}

Task<> SynchronizableTime::CacheTimes(QString key) {
    if (!GlobalConfig::Ins().SyncDate())
        co_return;
    const std::map<int, double> deadlines = co_await SyncDate::Gets(key);
    for (const auto& [id, seconds] : deadlines)
        GetOrCreateCachedTime(id).SetTime(FromNow(seconds));
}

// A missing entry is made as due now and fresh. Both callers here overwrite it at once with the
// server's time.
CachedTime& SynchronizableTime::GetOrCreateCachedTime(int id) {
    return State::Ins().cachedTimes.try_emplace(id, Clock::Ins().Now()).first->second;
}

// With server time on, localDeadline goes unused, and a push that fails leaves localTime as it
// was, since the exception comes before TakeFromServer().
Task<> SynchronizableTime::Move(Push push, QString key, int count, QDateTime localDeadline) {
    if (GlobalConfig::Ins().SyncDate())
        TakeFromServer(co_await push(key, id, count));
    else
        localTime = localDeadline;
}

void SynchronizableTime::TakeFromServer(double seconds) {
    localTime = FromNow(seconds);
    GetOrCreateCachedTime(id).SetTime(localTime);
}

} // namespace zemko
