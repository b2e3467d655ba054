#include "tests/support/engine_test.h"

#include "platform/base/json.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace zemko::test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kRunAheadSeconds = 30;
constexpr int kPatienceMs = 20'000;
constexpr int kAdvancePatienceMs = 15'000;

void ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Blocks until an event arrives, or for a few milliseconds. Returns the seconds that took.
double WaitForEvents() {
    QElapsedTimer waited;
    waited.start();
    QTimer limit;
    limit.start(4);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return waited.nsecsElapsed() / 1e9;
}

} // namespace

EngineTest::EngineTest() : options{.dataDir = dataDir.path(), .clockMode = Clock::Mode::Stepped} {}

void EngineTest::SetUp() {
    StartRuntime();
}

void EngineTest::TearDown() {
    StopRuntime();
}

void EngineTest::Restart() {
    StopRuntime();
    StartRuntime();
}

void EngineTest::StartRuntime() {
    runtime = std::make_unique<Runtime>(options);
    SharedRandom().Seed(++starts);
    if (stoppedAt.isValid())
        Clock::Ins().SetNow(stoppedAt);
    OnRuntimeStarted();
}

void EngineTest::StopRuntime() {
    if (runtime)
        stoppedAt = Clock::Ins().Now();
    runtime.reset();
}

void EngineTest::OverrideSettings(const QString& typeName, const QJsonValue& settings) {
    options.settings.insert(typeName, Json::Merge(options.settings.value(typeName), settings));
}

void EngineTest::OverrideSettings(const QString& typeName, const char* json) {
    OverrideSettings(typeName, Json::Parse(json));
}

namespace {

/// Seconds from `now` to the next midnight.
qint64 ToMidnight(const QDateTime& now) {
    return now.secsTo(QDateTime(now.date().addDays(1), QTime(0, 0)));
}

} // namespace

void EngineTest::KeepWithinOneDay(double seconds) {
    if (const qint64 toMidnight = ToMidnight(Clock::Ins().Now()); toMidnight <= seconds)
        Advance(double(toMidnight) + 60);
}

void EngineTest::StartWithinOneDay(double seconds) {
    const QDateTime now = QDateTime::currentDateTime();
    if (const qint64 toMidnight = ToMidnight(now); !stoppedAt.isValid() && toMidnight <= seconds)
        stoppedAt = now.addSecs(toMidnight + 60);
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Step(kFrame);
}

void EngineTest::Advance(double seconds) {
    const double end = Clock::Ins().RealTime() + seconds;
    const double slice = std::max(0.1, seconds / 600);
    // Work that outlasts a short wait is taken to be stalled on purpose, and is left behind. The
    // whole advance waits no more than a few times that: a day of pings to a slow server would
    // otherwise wait for every one of them.
    const QDeadlineTimer patience(kAdvancePatienceMs);
    bool stalled = false;
    do {
        const int wait = stalled ? 0 : int(std::min<qint64>(1500, patience.remainingTime()));
        stalled = !WaitWhileBusy(wait);
        Clock::Ins().Advance(std::clamp(end - Clock::Ins().RealTime(), 0.0, slice));
        AfterFrame();
        ProcessEvents();
    } while (Clock::Ins().RealTime() < end - 1e-6);
}

bool EngineTest::Eventually(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kPatienceMs);
    const double runAheadEnd = Clock::Ins().RealTime() + kRunAheadSeconds;
    while (!condition()) {
        const bool runAhead = !runtime->IsBusy() && Clock::Ins().RealTime() < runAheadEnd;
        if (!runAhead && deadline.hasExpired())
            return false;
        Step(runAhead ? kFrame : WaitForEvents());
    }
    return true;
}

void EngineTest::Step(double seconds) {
    Clock::Ins().Step(seconds);
    AfterFrame();
    ProcessEvents();
}

bool EngineTest::WaitWhileBusy(int milliseconds) {
    for (const QDeadlineTimer deadline(milliseconds);
         runtime->IsBusy() && !deadline.hasExpired();) {
        WaitForEvents();
        Step(0);
    }
    return !runtime->IsBusy();
}

} // namespace zemko::test
