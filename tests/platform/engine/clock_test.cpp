/*
 * Checks the frame clock and what is built on it: delays, timers, tweens and sounds. Most tests
 * move time by hand with Advance or Frames, so they do not wait for real time to pass; one runs
 * its own clock in an event loop. The order of calls within a frame and the exact moment a call
 * falls due are the main rules held here.
 */
#include "platform/engine/audio/audio.h"
#include "platform/engine/tween.h"
#include "tests/support/engine_test.h"

#include <QEventLoop>

namespace zemko {
namespace {

using namespace testing;
using ClockTest = test::EngineTest;

TEST_F(ClockTest, GameTimeStopsWithTheScaleWhileRealTimeGoesOn) {
    const Task<> game = Delay(1);
    const Task<> real = Delay(1, TimeBase::Real);
    Advance(0.5);
    Clock::Ins().SetTimeScale(0);
    Advance(10);
    EXPECT_TRUE(real.IsFinished());

    // The game delay stood still at 0.5 seconds. It reaches 0.95 after the next step, and is done
    // only with the last 0.05.
    Clock::Ins().SetTimeScale(1);
    Advance(0.45);
    EXPECT_FALSE(game.IsFinished());
    Advance(0.05);
    EXPECT_TRUE(game.IsFinished());
}

TEST_F(ClockTest, AFrameRunsPostsThenCallsThenItsEnd) {
    Clock& clock = Clock::Ins();
    QStringList order;
    // Throws after registering two more calls. The error must be logged, both calls must survive
    // it, and the rest of the frame must go on.
    clock.NextFrame(nullptr, [&] {
        clock.NextFrame(nullptr, [&] { order << "next"; });
        clock.EndOfFrame(nullptr, [&] { order << "end"; });
        throw std::runtime_error("logged");
    });
    clock.NextFrame(nullptr, [&] { order << "cancelled"; }).Cancel();
    // The owner is a temporary that dies at the end of this statement, so the call has no owner
    // left when the frame comes and is dropped.
    clock.NextFrame(std::make_unique<QObject>().get(), [&] { order << "ownerless"; });
    clock.NextFrame(nullptr, [&] { order << "call"; });
    // Registered last but run first, since posts come before the calls of a frame.
    clock.Post([&] { order << "posted"; });

    Frames();
    EXPECT_THAT(order, ElementsAre("posted", "call", "end"));
    EXPECT_THAT(log.Errors(), ElementsAre("logged"));
    Frames();
    EXPECT_EQ(order.last(), "next");
}

TEST_F(ClockTest, AJumpWithFewerFramesStillRunsEachCallWhenItIsDue) {
    Clock& clock = Clock::Ins();
    int frames = 0;
    double dueAt = 0;
    const Timer each = clock.EachFrame(nullptr, [&] { ++frames; });
    clock.After(5.5, TimeBase::Real, [&] { dueAt = clock.RealTime(); });

    // At one frame a second, 5.5 falls between two frames, yet the call must see exactly that
    // time. The next second runs at the default rate and adds about 60 frames.
    clock.Advance(10, 1);
    EXPECT_THAT(frames, AllOf(Ge(10), Le(12)));
    EXPECT_DOUBLE_EQ(dueAt, 5.5);
    clock.Advance(1);
    EXPECT_THAT(frames, AllOf(Ge(69), Le(73)));
}

TEST_F(ClockTest, TheRunningLoopSleepsUntilSomethingIsDue) {
    Clock clock(Clock::Mode::Running);
    QEventLoop loop;
    clock.After(0.2, TimeBase::Real, [&] { loop.quit(); });
    loop.exec();

    EXPECT_GE(clock.RealTime(), 0.199);
    // Frames at a steady 60 a second would come to about 12 in this time. Two at most shows that
    // the loop slept.
    EXPECT_LE(clock.FrameCount(), 2u);
}

TEST_F(ClockTest, ATweenEndsExactlyOnItsTargetUnlessKilled) {
    float value = 0;
    float killedValue = 0;
    int completions = 0;
    const TweenOptions linear{
        .duration = 1, .ease = QEasingCurve::Linear, .onComplete = [&] { ++completions; }};
    // Stepping from 0.1 to 0.7 in floats may miss the target by a rounding error, so the exact
    // comparison below requires the last step to hand over the target itself.
    Tween::To(nullptr, 0.1f, 0.7f, linear, [&](float now) { value = now; });
    Tween killed = Tween::To(nullptr, 0.0f, 10.0f, linear, [&](float now) { killedValue = now; });

    Advance(0.5);
    killed.Kill();
    Advance(1);

    EXPECT_EQ(value, 0.7f);
    // Killed halfway from 0 to 10, the tween keeps its last value and does not count as completed.
    EXPECT_NEAR(killedValue, 5, 0.01);
    EXPECT_EQ(completions, 1);
}

TEST_F(ClockTest, ASoundEndsByTheClock) {
    const auto second = std::make_shared<AudioClip>("silence", std::vector<qint16>(2 * 44100));
    // Pitch 2 halves the clip's one second, so the sound still plays at 0.4 and is over at 0.5.
    const auto sound = Audio::Ins().Play(second, {.pitch = 2});
    int stops = 0;
    sound->stopped.Add(nullptr, [&] { ++stops; });

    Advance(0.4);
    EXPECT_TRUE(sound->IsPlaying());
    Advance(0.1);
    // Stopping at the moment the sound ends must not report the end twice.
    sound->Stop();

    EXPECT_EQ(stops, 1);
    EXPECT_THROW(Await(Audio::Ins().Decode("noise", "not a sound")), std::runtime_error);
}

} // namespace
} // namespace zemko
