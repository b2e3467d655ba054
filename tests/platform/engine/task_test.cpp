/*
 * Pins down how a Task runs, waits, fails and is freed, and how background work relates to threads
 * and the test clock. Worker::Double counts its steps, so a test sees how far a coroutine got, and
 * Deferred inputs let the test choose when a wait ends.
 */
#include "platform/base/error.h"
#include "platform/engine/background.h"
#include "tests/support/engine_test.h"

#include <QThread>

namespace zemko {
namespace {

using namespace testing;
using TaskTest = test::EngineTest;

struct Worker : QObject {
    // The coroutine holds its own copy of local while it exists, so a use count back at 1 shows
    // that it has been freed.
    Task<int> Double(Task<int> input, [[maybe_unused]] std::shared_ptr<int> local = {}) {
        ++steps;
        const int value = co_await input;
        ++steps;
        co_return value * 2;
    }

    int steps = 0;
};

TEST_F(TaskTest, RunsAtOnceUpToItsFirstRealWait) {
    Worker worker;
    const Deferred<int> input;
    const Task<int> task = worker.Double(worker.Double(input.GetTask()));
    EXPECT_EQ(worker.steps, 2);

    input.Resolve(3);
    // The first value stands: 3 becomes 6 and then 12, and this 4 changes nothing.
    input.Resolve(4);

    EXPECT_EQ(task.Result(), 12);
    EXPECT_TRUE(worker.Double(task).IsFinished());
}

TEST_F(TaskTest, IsDroppedWithItsWaitersWhenItsOwnerIsDestroyedMidWait) {
    auto inner = std::make_unique<Worker>();
    Worker outer;
    const Deferred<int> input;
    const auto local = std::make_shared<int>();
    const Task<int> task = outer.Double(inner->Double(input.GetTask(), local), local);

    inner.reset();
    input.Resolve(1);

    // The outer coroutine never got past its wait, although its own owner is still alive.
    EXPECT_EQ(outer.steps, 1);
    EXPECT_FALSE(task.IsRunning() || task.IsFinished());
    EXPECT_EQ(local.use_count(), 1);
}

TEST_F(TaskTest, IsReleasedWhenCancelledAbandonedOrLeftAtQuit) {
    Worker worker;
    const auto local = std::make_shared<int>();
    const Deferred<int> answered;
    const Deferred<int> neverAnswered;
    worker.Double(answered.GetTask(), local).Cancel();
    // The temporary Deferred is gone at the end of this statement, so nothing is left that could
    // resolve the input.
    worker.Double(Deferred<int>().GetTask(), local);
    worker.Double(neverAnswered.GetTask(), local);

    answered.Resolve(1);
    Restart();

    // Three first steps and no second one: even the answered input did not resume its cancelled
    // call.
    EXPECT_EQ(worker.steps, 3);
    EXPECT_EQ(local.use_count(), 1);
}

TEST_F(TaskTest, AnExceptionReachesTheWaiterOrElseTheLog) {
    Worker worker;
    EXPECT_THROW(Await(worker.Double(RunInBackground([]() -> int { throw Error("awaited"); }))),
                 Error);

    worker.Double(RunInBackground([]() -> int { throw Error("unawaited"); }));

    EXPECT_TRUE(Eventually([&] { return !log.Errors().isEmpty(); }));
    EXPECT_THAT(log.Errors(), ElementsAre("unawaited"));
}

TEST_F(TaskTest, BackgroundWorkRunsOnAnotherThread) {
    EXPECT_NE(Await(RunInBackground(&QThread::currentThread)), QThread::currentThread());
}

// However slow the machine, no time-out falls while work is under way in a test.
TEST_F(TaskTest, SlowWorkTakesNoTimeOnATestsClock) {
    const auto slow = [] {
        QThread::msleep(200);
        return 1;
    };
    const double start = Clock::Ins().RealTime();
    EXPECT_EQ(Await(RunInBackground(slow)), 1);
    EXPECT_EQ(Clock::Ins().RealTime(), start);

    const Task<int> during = RunInBackground(slow);
    // The clock moves by 0.05 seconds only, yet the 0.2 seconds of work are finished when this
    // returns.
    Advance(0.05);
    EXPECT_TRUE(during.IsFinished());
    EXPECT_NEAR(Clock::Ins().RealTime(), start + 0.05, 1e-9);
}

} // namespace
} // namespace zemko
