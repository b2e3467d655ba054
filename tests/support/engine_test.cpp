#include "tests/support/engine_test.h"

#include "platform/base/json.h"
#include "tests/support/held_back.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

namespace zemko::test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kRunAheadSeconds = 60;
// Only work that has hung takes this long, on however busy a machine: the suite is not timed. It
// bounds one stretch of work, since a long jump of the clock holds many, each as long as the
// machine makes it.
constexpr int kHungMs = 120'000;
// What comes by itself, such as the next event of a stream, may still arrive after the clock has
// run ahead. The clock stands still meanwhile, so this only makes a failing test end.
constexpr int kQuietMs = 30'000;

void ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Blocks until an event arrives, or for a few milliseconds.
void WaitForEvents() {
    QTimer limit;
    limit.start(4);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

void EngineTest::Advance(double seconds, std::optional<int> framesPerSecond) {
    const double end = Clock::Ins().RealTime() + seconds;
    const double slice = std::max(0.1, seconds / 600);
    do {
        if (!WaitForWork())
            return;
        Clock::Ins().Advance(std::clamp(end - Clock::Ins().RealTime(), 0.0, slice),
                             framesPerSecond);
        AfterFrame();
        ProcessEvents();
    } while (Clock::Ins().RealTime() < end - 1e-6);
}

bool EngineTest::Eventually(const std::function<bool()>& condition) {
    // The clock moves only while the app waits for nothing but the clock, so that a time-out falls
    // where it would on the fastest machine.
    double runAheadEnd = Clock::Ins().RealTime() + kRunAheadSeconds;
    std::optional<QDeadlineTimer> quiet;
    while (!condition()) {
        if (IsWorking()) {
            if (!WaitForWork(condition))
                return false;
        } else if (Clock::Ins().RealTime() < runAheadEnd) {
            Step(kFrame);
        } else if (!quiet) {
            quiet.emplace(kQuietMs);
        } else if (quiet->hasExpired()) {
            return false;
        } else {
            const quint64 arrivals = runtime->Arrivals();
            WaitForEvents();
            Step(0);
            // The app may answer what came late after a delay, as a watch reconnects once its
            // stream has ended. The quiet time still bounds a failing test.
            if (runtime->Arrivals() != arrivals)
                runAheadEnd = Clock::Ins().RealTime() + kRunAheadSeconds;
        }
    }
    return true;
}

int EngineTest::HeldBackAnswers() const {
    return HeldBack::Count();
}

void EngineTest::Step(double seconds) {
    Clock::Ins().Step(seconds);
    AfterFrame();
    ProcessEvents();
}

bool EngineTest::IsWorking() const {
    // Each piece of work holds a copy of the runtime's token, besides the runtime and this one.
    const long pieces = runtime->MarkBusy().use_count() - 2;
    return pieces > HeldBackAnswers();
}

bool EngineTest::WaitForWork(const std::function<bool()>& until) {
    const QDeadlineTimer hung(kHungMs);
    while (IsWorking() && !(until && until())) {
        if (hung.hasExpired()) {
            ADD_FAILURE() << "Work under way did not end in " << kHungMs / 1000
                          << " s. A server that holds back an answer on purpose marks it "
                             "with HeldBack.";
            return false;
        }
        WaitForEvents();
        Step(0);
        AfterWorkingFrame();
    }
    return true;
}

namespace {

/// A source file's path from the project's root, however the compiler was given it.
QString FromTheRoot(const QString& path) {
    const QString clean = "/" + QDir::cleanPath(path);
    qsizetype from = clean.size();
    for (const char* folder : {"/app/", "/framework/", "/platform/", "/services/", "/tests/"}) {
        if (const qsizetype at = clean.indexOf(folder); at >= 0)
            from = std::min(from, at + 1);
    }
    return from < clean.size() ? clean.mid(from) : path;
}

} // namespace

std::vector<std::string> OutlivedTheSession(const std::vector<Clock::PendingCall>& pending) {
    std::vector<std::string> outlived;
    for (const Clock::PendingCall& call : pending) {
        if (call.timer.IsActive() && !call.outlives) {
            outlived.push_back(QString("%1:%2")
                                   .arg(FromTheRoot(call.site.file_name()))
                                   .arg(call.site.line())
                                   .toStdString());
        }
    }
    return outlived;
}

} // namespace zemko::test
