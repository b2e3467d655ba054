#pragma once

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace zemko::services {

/// The services' time of day, which a test can move. For any thread.
class ServerClock {
public:
    /// In UTC.
    QDateTime Now() const { return QDateTime::currentDateTimeUtc().addMSecs(offsetMs); }

    void Advance(std::chrono::milliseconds duration) { offsetMs += duration.count(); }
    /// Time goes on from there.
    void SetNow(const QDateTime& now) { offsetMs = QDateTime::currentDateTimeUtc().msecsTo(now); }

private:
    std::atomic<qint64> offsetMs = 0;
};

/// Where handlers wait, so that stopping the server never has to wait for them.
class Waits {
public:
    /// False when the server is stopping.
    bool Sleep(std::chrono::milliseconds duration) {
        return Until(duration, [] { return false; });
    }

    /// Also ends when `condition` holds; it is checked after each WakeAll().
    bool Until(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
        std::unique_lock lock(mutex);
        woken.wait_for(lock, limit, [&] { return stopping || condition(); });
        return !stopping;
    }

    void WakeAll() {
        const std::scoped_lock lock(mutex);
        woken.notify_all();
    }

    void SetStopping(bool value) {
        stopping = value;
        WakeAll();
    }

private:
    std::mutex mutex;
    std::condition_variable woken;
    std::atomic<bool> stopping = false;
};

} // namespace zemko::services
