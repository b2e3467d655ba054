#pragma once

#include "platform/engine/clock.h"
#include "platform/engine/runtime.h"
#include "tests/support/log_capture.h"
#include "tests/support/printers.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <stdexcept>

namespace zemko::test {

/// A test with a runtime of its own: an empty data folder, a stepped clock, seeded randomness and
/// no window. To change the settings, call OverrideSettings() in the constructor or before
/// Restart().
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void SetUp() override;
    void TearDown() override;

    /// Runs in each new runtime. A fixture provides its ports here.
    virtual void OnRuntimeStarted() {}

    /// Quits, and starts again on the same data folder and at the same wall time.
    void Restart();
    void StartRuntime();
    void StopRuntime();

    /// Lays a JSON object over the settings asset of that name, from the next start on.
    void OverrideSettings(const QString& typeName, const QJsonValue& settings);
    void OverrideSettings(const QString& typeName, const char* json);

    /// Runs frames of 1/60 s.
    void Frames(int count = 1);
    /// Moves the clock on. Before each step, requests and background work under way finish,
    /// however long the machine takes; only answers held back on purpose are left behind. What
    /// runs every frame runs at most `framesPerSecond` times a second, when given.
    void Advance(double seconds, std::optional<int> framesPerSecond = {});
    /// For a test that runs through `seconds` of wall time and must stay within one day: when
    /// midnight would come in that time, moves the clock to just after it first.
    void KeepWithinOneDay(double seconds);
    /// The same for a whole fixture, in its constructor: its first start then begins just after
    /// midnight when midnight would otherwise come within `seconds`.
    void StartWithinOneDay(double seconds);

    /// Runs frames until `condition` holds; false when it never does. The clock runs ahead by at
    /// most a minute, and by a minute again when something, such as a piece of a stream, arrives
    /// after that. It stands still while a request or background work is under way, however long
    /// the machine takes over it.
    [[nodiscard]] bool Eventually(const std::function<bool()>& condition);

    /// Runs frames until the task has finished, then returns its result or throws its exception.
    template <class T>
    T Await(const Task<T>& task) {
        if (!Eventually([&] { return !task.IsRunning(); }) || !task.IsFinished())
            throw std::logic_error("The task did not finish");
        return task.Result();
    }

    /// Runs after the clock has moved.
    virtual void AfterFrame() {}
    /// Runs after a frame for which the clock stood still, while work was under way.
    virtual void AfterWorkingFrame() {}

    /// How many answers the fixture's servers hold back on purpose now (see HeldBack). The clock
    /// goes on without them.
    virtual int HeldBackAnswers() const;

    LogCapture log;
    QTemporaryDir dataDir;
    RuntimeOptions options;

private:
    void Step(double seconds);
    /// Whether the app waits for work that will end by itself.
    bool IsWorking() const;
    /// Runs frames that take no time while it does, or until `until` holds. False, and a failure,
    /// when the work has hung.
    bool WaitForWork(const std::function<bool()>& until = {});

    std::unique_ptr<Runtime> runtime;
    QDateTime stoppedAt;
    int starts = 0;
};

/// Where each of `pending` was scheduled that still waits to run, its owner having outlived the
/// session in which it was pending, and that says of no reason why it must (`Outliving`).
std::vector<std::string> OutlivedTheSession(const std::vector<Clock::PendingCall>& pending);

} // namespace zemko::test
