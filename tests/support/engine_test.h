#pragma once

#include "platform/engine/runtime.h"
#include "tests/support/log_capture.h"
#include "tests/support/printers.h"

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
    /// Moves the clock on, letting requests and background work finish along the way.
    void Advance(double seconds);
    /// For a test that runs through `seconds` of wall time and must stay within one day: when
    /// midnight would come in that time, moves the clock to just after it first.
    void KeepWithinOneDay(double seconds);
    /// The same for a whole fixture, in its constructor: its first start then begins just after
    /// midnight when midnight would otherwise come within `seconds`.
    void StartWithinOneDay(double seconds);

    /// Runs frames until `condition` holds; false when it never does. The clock runs ahead by at
    /// most 30 s, and only while no request or background work is under way.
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

    LogCapture log;
    QTemporaryDir dataDir;
    RuntimeOptions options;

private:
    void Step(double seconds);
    bool WaitWhileBusy(int milliseconds);

    std::unique_ptr<Runtime> runtime;
    QDateTime stoppedAt;
    int starts = 0;
};

} // namespace zemko::test
