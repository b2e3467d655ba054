/*
 * Schedules callbacks and runs them in frames on the main thread. The scheduling methods end in
 * Schedule, which stores the call and lets Wake arm one QTimer for the next moment something is
 * due; the timer runs RunFrame, which makes the calls, drops the ended ones and arms the timer
 * again. A stepped clock never arms it: Step and Advance move `steppedTime` and run the frames
 * themselves. Apart from Post, the methods must stay on the main thread, because `postedMutex`
 * guards only the posted queue.
 */
#include "platform/engine/clock.h"

#include "platform/engine/runtime.h"
#include "platform/engine/session.h"

#include <cmath>

namespace zemko {

struct detail::ScheduledCall {
    Owner owner;
    Clock::Callback callback;
    TimeBase base = TimeBase::Real;
    double dueTime = 0;
    quint64 dueFrame = 0;
    // None for a single call, 0 for every frame, otherwise the seconds between calls.
    std::optional<double> period;
    bool endOfFrame = false;
    bool ended = false;
    std::source_location site;
    const char* outlives = nullptr;
    /// Scheduled for a time, not for a frame.
    bool delayed = false;

    bool IsLive() const { return !ended && owner.IsAlive(); }
};

namespace {

// Sums of frame lengths land a rounding error short of the time they were meant to reach.
constexpr double kTolerance = 1e-7;

// QTimer counts milliseconds in an int.
constexpr double kLongestSleep = 3600;

} // namespace

bool Timer::IsActive() const {
    const auto scheduled = call.lock();
    return scheduled && scheduled->IsLive();
}

void Timer::Cancel() {
    // Only marks the call; RunFrame removes it from the list later.
    if (const auto scheduled = call.lock())
        scheduled->ended = true;
}

Clock::Clock(Mode mode) : mode(mode) {
    elapsed.start();
    if (mode == Mode::Stepped)
        wallOffsetMs = QDateTime::currentMSecsSinceEpoch();
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    wakeUp.callOnTimeout([this] { RunFrame(); });
}

Clock::~Clock() {
    Clear();
}

Clock& Clock::Ins() {
    return Runtime::Current().GetClock();
}

double Clock::RealTime() const {
    return steppedTime + (mode == Mode::Running ? elapsed.nsecsElapsed() / 1e9 : 0);
}

double Clock::GameTime() const {
    // Counts on from the last scale change: a scale of 0.5 set when both times read 10 gives 12 at
    // real time 14.
    return gameTimeAtScale + (RealTime() - realTimeAtScale) * timeScale;
}

void Clock::SetTimeScale(double scale) {
    // Must come first, as GameTime() still needs the old real time and the old scale.
    gameTimeAtScale = GameTime();
    realTimeAtScale = RealTime();
    timeScale = std::max(scale, 0.0);
    Wake();
}

void Clock::SetTargetFrameRate(int framesPerSecond) {
    frameInterval = 1.0 / std::max(framesPerSecond, 1);
}

QDateTime Clock::Now() const {
    const qint64 system = mode == Mode::Running ? QDateTime::currentMSecsSinceEpoch() : 0;
    return QDateTime::fromMSecsSinceEpoch(system + wallOffsetMs + std::llround(steppedTime * 1000));
}

void Clock::SetNow(const QDateTime& now) {
    wallOffsetMs += Now().msecsTo(now);
}

Timer Clock::After(double seconds, TimeBase base, Callback callback, Site site) {
    return After(Session::Current(), seconds, base, std::move(callback), site);
}

Timer Clock::After(Owner owner, double seconds, TimeBase base, Callback callback, Site site) {
    return Delayed({nullptr, std::move(owner)}, seconds, base, std::move(callback), site, {});
}

Timer Clock::After(Outliving owner, double seconds, TimeBase base, Callback callback, Site site) {
    return Delayed(std::move(owner), seconds, base, std::move(callback), site, {});
}

Timer Clock::Every(Owner owner, double seconds, TimeBase base, Callback callback, Site site) {
    return Delayed({nullptr, std::move(owner)}, seconds, base, std::move(callback), site, seconds);
}

Timer Clock::Every(Outliving owner, double seconds, TimeBase base, Callback callback, Site site) {
    return Delayed(std::move(owner), seconds, base, std::move(callback), site, seconds);
}

Timer Clock::Delayed(Outliving owner, double seconds, TimeBase base, Callback callback, Site site,
                     std::optional<double> period) {
    // The frame number matters beside the time: without it, a call of 0 seconds scheduled by a
    // posted callback would run in that same frame.
    return Schedule({.owner = std::move(owner.owner),
                     .callback = std::move(callback),
                     .base = base,
                     .dueTime = Time(base) + seconds,
                     .dueFrame = frameCount + 1,
                     .period = period,
                     .site = site,
                     .outlives = owner.reason,
                     .delayed = period != 0.0});
}

Timer Clock::AfterFrames(Owner owner, int frames, Callback callback, Site site) {
    return Schedule({.owner = std::move(owner),
                     .callback = std::move(callback),
                     .dueFrame = frameCount + std::max(frames, 1),
                     .site = site});
}

Timer Clock::NextFrame(Owner owner, Callback callback, Site site) {
    return AfterFrames(std::move(owner), 1, std::move(callback), site);
}

Timer Clock::EachFrame(Owner owner, Callback callback, Site site) {
    return Every(std::move(owner), 0, TimeBase::Real, std::move(callback), site);
}

Timer Clock::EndOfFrame(Owner owner, Callback callback, Site site) {
    // `dueFrame` stays 0, so a call scheduled during RunDue(false) still runs in this frame. One
    // scheduled by an end-of-frame call waits for the next, as RunDue walks a copy of the list.
    return Schedule({.owner = std::move(owner),
                     .callback = std::move(callback),
                     .endOfFrame = true,
                     .site = site});
}

std::vector<Clock::PendingCall> Clock::Pending() const {
    std::vector<PendingCall> pending;
    for (const Call& call : calls) {
        if (call->delayed && call->IsLive())
            pending.push_back({call->site, call->outlives, Timer(call)});
    }
    return pending;
}

// The wake-up must be queued, not direct: Wake belongs to the main thread, and through
// NextFrameTime it locks `postedMutex`, which is held here. One wake-up serves all posts until
// RunFrame empties the queue.
void Clock::Post(Callback callback) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(callback));
    // Queued even when stepped: it wakes a test that is waiting for events.
    if (posted.size() == 1)
        QMetaObject::invokeMethod(
            &wakeUp, [this] { Wake(); }, Qt::QueuedConnection);
}

void Clock::Step(double seconds) {
    steppedTime += seconds;
    RunFrame();
}

void Clock::Advance(double seconds, std::optional<int> framesPerSecond) {
    const std::optional<double> gap =
        framesPerSecond ? std::optional(1.0 / std::max(*framesPerSecond, 1)) : std::nullopt;
    const double end = RealTime() + seconds;
    // Runs at least one frame, even for 0 seconds. With nothing but a single call due in 0.25 s,
    // Advance(1) runs frames at 0.25 and at 1.
    do {
        const double next = std::min(NextFrameTime(gap).value_or(end), end);
        Step(std::max(next - RealTime(), 0.0));
    } while (RealTime() < end - kTolerance);
}

void Clock::Clear() {
    // Moved out first: destroying a callback may drop a task, which may schedule again.
    const auto droppedCalls = std::exchange(calls, {});
    // Declared before the lock, so the callbacks are destroyed after it is released; one that
    // posts while it is destroyed would deadlock otherwise.
    std::vector<Callback> droppedPosts;
    const std::scoped_lock lock(postedMutex);
    droppedPosts.swap(posted);
}

Timer Clock::Schedule(detail::ScheduledCall call) {
    const Timer timer(calls.emplace_back(std::make_shared<detail::ScheduledCall>(std::move(call))));
    Wake();
    return timer;
}

void Clock::RunFrame() {
    // A callback may step the clock or run an event loop; frames do not nest.
    if (inFrame)
        return;
    inFrame = true;
    ++frameCount;
    const double sinceLastFrame = RealTime() - std::exchange(lastFrameTime, RealTime());
    // After a sleep of 10 s the delta is one frame interval, 1/60 s by default, so that what moves
    // by it does not jump.
    frameDelta = slept ? std::min(sinceLastFrame, frameInterval) : sinceLastFrame;

    std::vector<Callback> arrived;
    {
        const std::scoped_lock lock(postedMutex);
        // Swapped out so that the callbacks run without the lock and may post again; those posts
        // wait for the next frame.
        arrived.swap(posted);
    }
    for (const Callback& callback : arrived)
        Guarded(callback);
    RunDue(false);
    RunDue(true);

    // The ended calls are destroyed only once the list is whole again, as in Clear().
    const auto all = std::exchange(calls, {});
    std::ranges::copy_if(all, std::back_inserter(calls), &detail::ScheduledCall::IsLive);

    const auto next = NextFrameTime();
    slept = !next || *next > lastFrameTime + 2 * frameInterval;
    inFrame = false;
    Wake();
}

void Clock::RunDue(bool endOfFrame) {
    for (const Call& call : std::vector(calls)) {
        if (call->endOfFrame != endOfFrame || !call->IsLive() || call->dueFrame > frameCount ||
            call->dueTime > Time(call->base) + kTolerance)
            continue;
        // Set before the call, so that a single call is no longer active inside its own callback
        // and a repeating one can cancel itself there.
        call->ended = !call->period;
        Guarded(call->callback);
        // Counted from now, not from the old due time: a 1-second call due at 5 that runs at 7.5
        // is next due at 8.5.
        call->dueTime = call->period > 0.0 ? Time(call->base) + *call->period : 0;
    }
}

std::optional<double> Clock::NextFrameTime(std::optional<double> gap) {
    const double earliest = lastFrameTime + frameInterval;
    if (const std::scoped_lock lock(postedMutex); !posted.empty())
        return earliest;

    const double gameTime = GameTime();
    const double realTime = RealTime();
    // What is due at once, as what runs every frame, waits for the gap; what is due later, for its
    // time.
    const double nextAtOnce = lastFrameTime + gap.value_or(frameInterval);
    std::optional<double> next;
    for (const Call& call : calls) {
        double due = call->dueTime;
        if (call->base == TimeBase::Game) {
            const double left = due - gameTime;
            // At scale 0 game time never gets there, and SetTimeScale wakes the loop when that
            // changes. Otherwise the wait is stretched: 3 game seconds at scale 0.5 are 6 real
            // ones.
            if (left > kTolerance && timeScale == 0)
                continue;
            due = realTime + (left > kTolerance ? left / timeScale : 0);
        }
        // With the last frame at 10 and 60 frames a second, a call due at 10.005 waits until about
        // 10.017, and one due at 10.5 until 10.5. Frame-counted calls have a due time of 0, so
        // they keep frames coming until their number is reached.
        due = due > realTime + kTolerance ? std::max(due, earliest) : nextAtOnce;
        if (call->IsLive())
            next = std::min(next.value_or(due), due);
    }
    return next;
}

void Clock::Wake() {
    if (mode == Mode::Stepped || inFrame)
        return;
    const auto next = NextFrameTime();
    if (!next) {
        wakeUp.stop();
        return;
    }
    // A longer wait is split: the frame after an hour finds the call not yet due and sets the
    // timer again.
    const double wait = std::clamp(*next - RealTime(), 0.0, kLongestSleep);
    wakeUp.start(static_cast<int>(std::lround(wait * 1000)));
}

namespace {

// A task's own owner decides whether it goes on once the wait is over.
Outliving TaskWait() {
    return {"the task that waits is dropped with its own owner"};
}

} // namespace

// In game time, the default, the wait stands still while the time scale is 0.
Task<> Delay(double seconds, TimeBase base) {
    const Deferred<> done;
    Clock::Ins().After(TaskWait(), seconds, base, [done] { done.Resolve(); });
    return done.GetTask();
}

Task<> NextFrame() {
    const Deferred<> done;
    Clock::Ins().NextFrame(nullptr, [done] { done.Resolve(); });
    return done.GetTask();
}

Task<> EndOfFrame() {
    const Deferred<> done;
    Clock::Ins().EndOfFrame(nullptr, [done] { done.Resolve(); });
    return done.GetTask();
}

// Asks once before it waits, so a condition that already holds costs no frame.
Task<> WaitUntil([[maybe_unused]] Owner owner, std::function<bool()> condition) {
    while (!condition())
        co_await NextFrame();
}

} // namespace zemko
