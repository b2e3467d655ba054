/*
 * Runs the boot loader through scripted steps and compares what happened, and in which order, as a
 * string of letters. Each `ScriptedStep` first reports its start and then runs `work`, which a
 * test replaces to delay, withhold or break the completion. `TraceOf` lets time pass and hands
 * over the trace collected since it was last emptied.
 */
#include "framework/core/boot/boot_loader.h"
#include "platform/engine/messages.h"
#include "tests/support/device/test_device.h"
#include "tests/support/ui_test.h"

namespace zemko::test {
namespace {

class ScriptedStep : public BootStep {
public:
    ScriptedStep(std::function<void()> started, bool once) : started(std::move(started)) {
        // Set in the body because the member belongs to the base class and cannot appear in the
        // initializer list.
        calledOnce = once;
    }

    void OnStep() override {
        started();
        work();
    }

    StepTask CompleteAfter(double seconds) {
        // The wait may outlast the boot that began it, in which case the late completion must not
        // count for the step's next run.
        co_await Delay(seconds);
        Complete();
    }

    std::function<void()> started;
    std::function<void()> work = [this] { Complete(); };
};

/// The steps A (first boot only), B and C. `trace` gets their letters, "s" for the load of the
/// scene, and "!" for "GoToMain".
class BootLoaderTest : public UiTest {
protected:
    void OnRuntimeStarted() override {
        ProvideTestDevice();
        // Any layout will do as the main scene.
        QQuickItem* scene = Load(R"(import Vela.Core
            DontDestroy { BootLoader { bootOnStart: true; sceneLoader: SceneLoader { scene: "FPSDisplay" } } })");
        loader = FindInTree<BootLoader>(scene).front();
        a = AddStep('A', true);
        b = AddStep('B', false);
        c = AddStep('C', false);
        Stage::Ins().sceneLoaded.Add(nullptr, [this](const QString&) { trace += 's'; });
        GameEvents::Named("GoToMain").Add(nullptr, [this] { trace += '!'; });
    }

    ScriptedStep* AddStep(char letter, bool once) {
        // Captures the letter by value, since the step keeps the callback after this method has
        // returned.
        return Component::Create<ScriptedStep>(
            loader, [=, this] { trace += letter; }, once);
    }

    QString TraceOf(double seconds) {
        Advance(seconds);
        // Empties the trace as it is read, so each expectation sees only the letters since the one
        // before.
        return std::exchange(trace, {});
    }

    BootLoader* loader;
    ScriptedStep *a, *b, *c;
    QString trace;
};

TEST_F(BootLoaderTest, RunsOneStepPerFrameAndLaterOnlyTheStepsLeft) {
    QList<int> orders;
    BootLoader::OnStepStarted().Add(nullptr, [&](int order) { orders.append(order); });
    BootLoader::OnBootCompleted().Add(nullptr, [this] { trace += '.'; });
    // The boot does not begin at once: 0.45 seconds in, no step has run yet.
    EXPECT_EQ(TraceOf(0.45), "");
    // Polls `trace` directly and so leaves it filled. It stops at the frame that ran A, the next
    // frame adds only B, and the expectation after that still begins with "AB".
    ASSERT_TRUE(Eventually([this] { return trace == "A"; }));
    Frames();
    EXPECT_EQ(trace, "AB");
    EXPECT_EQ(TraceOf(2), "ABCs.!");

    // Hiding and showing the loader boots again. A is left out as a first-boot step, the scene is
    // not loaded a second time, and B and C keep their numbers 2 and 3.
    loader->setVisible(false);
    loader->setVisible(true);
    EXPECT_EQ(TraceOf(2), "BC.!");
    EXPECT_EQ(orders, QList({1, 2, 3, 2, 3}));
}

TEST_F(BootLoaderTest, AForcedStepRunsEvenAfterItHasLeftTheList) {
    // The first run of C names A as the next step and sets `forced` to null. The second run
    // therefore forces nothing; without that, A, B and C would repeat forever.
    c->work = [this, forced = a]() mutable {
        BootLoader::Ins().ForceNextStep = std::exchange(forced, nullptr);
        c->Complete();
    };
    EXPECT_EQ(TraceOf(2), "ABCABCs!");
}

TEST_F(BootLoaderTest, ANewBootAbandonsTheOpenStep) {
    c->work = [] {};
    EXPECT_EQ(TraceOf(2), "ABC");
    loader->StartBoot();
    // C was opened by the boot that `StartBoot` replaced, so this completion is ignored and the
    // new boot still runs B and C in full.
    c->Complete();
    EXPECT_EQ(TraceOf(2), "BC");
    c->Complete();
    // A second completion of the same step has no effect: the scene loads once.
    c->Complete();
    EXPECT_EQ(TraceOf(2), "s!");
}

TEST_F(BootLoaderTest, AnAbandonedAttemptCannotCompleteTheNextOne) {
    b->work = [this] { b->CompleteAfter(5); };
    EXPECT_EQ(TraceOf(3), "AB");
    loader->StartBoot();
    // The old wait has 2 seconds left and runs out within these 5. Had it completed the new
    // attempt, C would show up here.
    EXPECT_EQ(TraceOf(5), "B");
    EXPECT_EQ(TraceOf(2), "Cs!");
}

TEST_F(BootLoaderTest, AStepThatThrowsOrAMissingSceneLoaderHaltsTheBoot) {
    b->work = [] { throw std::runtime_error("no luck"); };
    EXPECT_EQ(TraceOf(2), "AB");
    loader->setProperty("sceneLoader", QVariant::fromValue<SceneLoader*>(nullptr));
    // The throwing step stays open, so completing it by hand resumes the boot. C then runs, but
    // without a scene loader no "s" follows.
    b->Complete();
    EXPECT_EQ(TraceOf(2), "C");
    EXPECT_TRUE(log.Contains("no luck"));
    EXPECT_TRUE(log.Contains("Missing SceneLoader in BootLoader!!"));
}

} // namespace
} // namespace zemko::test
