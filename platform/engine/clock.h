#pragma once

#include "platform/engine/task.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <mutex>
#include <optional>
#include <source_location>

namespace zemko {

/// Real time always runs. Game time follows the time scale, which is 0 during a full-screen ad.
enum class TimeBase { Game, Real };

namespace detail {
struct ScheduledCall;
}

/// The owner of a call that is to run even once the session that scheduled it has ended, with the
/// reason why it must. The call still ends with `owner`, when one is given.
struct Outliving {
    const char* reason;
    Owner owner = nullptr;
};

/// A handle to a call that the clock will make. Letting go of the handle does not cancel it.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<detail::ScheduledCall> call) : call(std::move(call)) {}

    bool IsActive() const;
    void Cancel();

private:
    std::weak_ptr<detail::ScheduledCall> call;
};

/// The one source of time, and the frame loop. Every delay, tick, tween and time-out goes through
/// it, so that a test can step it. Frames run only while something is due.
///
/// A frame runs what was posted, then the calls that are due in the order they were scheduled, then
/// the end-of-frame calls. No call runs in the frame that scheduled it, end-of-frame calls aside,
/// nor after its owner is gone. What a call throws is logged.
class Clock {
public:
    using Callback = std::function<void()>;

    /// A stepped clock stands still until Step() or Advance() moves it.
    enum class Mode { Running, Stepped };

    explicit Clock(Mode mode);
    Q_DISABLE_COPY_MOVE(Clock)
    ~Clock();

    static Clock& Ins();

    /// Seconds since the start.
    double RealTime() const;
    double GameTime() const;
    double Time(TimeBase base) const { return base == TimeBase::Game ? GameTime() : RealTime(); }

    /// The length of the current frame in seconds; one nominal frame after the loop has slept.
    double DeltaTime() const { return frameDelta * timeScale; }
    double RealDeltaTime() const { return frameDelta; }
    quint64 FrameCount() const { return frameCount; }

    double TimeScale() const { return timeScale; }
    void SetTimeScale(double scale);
    void SetTargetFrameRate(int framesPerSecond);

    /// Wall time, in the local zone.
    QDateTime Now() const;
    /// Moves wall time, which goes on from there. Real and game time are not affected.
    void SetNow(const QDateTime& now);

    using Site = std::source_location;

    /// A delayed call belongs to the session that schedules it unless it says otherwise, since what
    /// runs later mostly shows its user something: ending the session drops it (`Session::End`).
    Timer After(double seconds, TimeBase base, Callback callback, Site site = Site::current());
    /// Ends with `owner` instead, which, where the call shows something, must end with the session
    /// too: a popup, an open page or the work of one visit.
    Timer After(Owner owner, double seconds, TimeBase base, Callback callback,
                Site site = Site::current());
    Timer After(Outliving owner, double seconds, TimeBase base, Callback callback,
                Site site = Site::current());
    /// A call owned by nobody is the session's, or says why it outlives the session.
    Timer After(std::nullptr_t, double, TimeBase, Callback, Site = Site::current()) = delete;
    /// Repeats, each time `seconds` after the last call. Missed calls are not caught up.
    Timer Every(Owner owner, double seconds, TimeBase base, Callback callback,
                Site site = Site::current());
    Timer Every(Outliving owner, double seconds, TimeBase base, Callback callback,
                Site site = Site::current());
    Timer AfterFrames(Owner owner, int frames, Callback callback, Site site = Site::current());
    Timer NextFrame(Owner owner, Callback callback, Site site = Site::current());
    /// Keeps the loop awake until it is cancelled.
    Timer EachFrame(Owner owner, Callback callback, Site site = Site::current());
    /// At the end of this frame or, between frames, of the next.
    Timer EndOfFrame(Owner owner, Callback callback, Site site = Site::current());

    /// A delayed call (of After or Every) that has neither run nor ended, and where it was
    /// scheduled.
    struct PendingCall {
        Site site;
        /// Why it outlives the session that scheduled it, when it says so.
        const char* outlives;
        Timer timer;
    };
    /// The delayed calls that wait to run, in the order they were scheduled; what waits for a
    /// frame is left out.
    std::vector<PendingCall> Pending() const;

    /// The main-thread queue: runs `callback` at the start of the next frame. Any thread may call
    /// it.
    void Post(Callback callback);

    /// Moves time on by `seconds` and runs one frame.
    void Step(double seconds);
    void Step() { Step(frameInterval); }
    /// Moves time on by `seconds`, running a frame wherever something is due; what runs every frame
    /// runs at most `framesPerSecond` times a second, when given.
    void Advance(double seconds, std::optional<int> framesPerSecond = {});

    /// Forgets everything that is scheduled or posted.
    void Clear();

private:
    using Call = std::shared_ptr<detail::ScheduledCall>;

    Timer Delayed(Outliving owner, double seconds, TimeBase base, Callback callback, Site site,
                  std::optional<double> period);
    Timer Schedule(detail::ScheduledCall call);
    void RunFrame();
    void RunDue(bool endOfFrame);
    /// No sooner than a frame interval after the last frame, or `gap` for what is due at once.
    std::optional<double> NextFrameTime(std::optional<double> gap = {});
    void Wake();

    const Mode mode;
    QElapsedTimer elapsed;
    double steppedTime = 0;
    qint64 wallOffsetMs = 0;

    double timeScale = 1;
    double realTimeAtScale = 0;
    double gameTimeAtScale = 0;

    double frameInterval = 1.0 / 60;
    double frameDelta = 0;
    double lastFrameTime = 0;
    quint64 frameCount = 0;
    bool inFrame = false;
    bool slept = true;

    std::vector<Call> calls;
    std::mutex postedMutex;
    std::vector<Callback> posted;
    QTimer wakeUp;
};

/// Waits for use with co_await.
Task<> Delay(double seconds, TimeBase base = TimeBase::Game);
Task<> NextFrame();
Task<> EndOfFrame();
/// Asks now and then once per frame, for as long as `owner` lives. Prefer waiting for an event.
Task<> WaitUntil(Owner owner, std::function<bool()> condition);

} // namespace zemko
