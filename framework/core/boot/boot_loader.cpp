/*
 * Drives the boot as a chain of callbacks across frames. OnFirstFrame() collects the steps,
 * StartBoot() resets the run and picks the first, and each completion picks the next, which runs
 * one frame later; when none is left, FinishRun() loads the scene and reports completion. A
 * cancelled step stays current until the connection returns. Callbacks and the final wait belong
 * to `run`, so releasing it cuts off the old run. The loader pointer and events are shared through
 * BootState.
 */
#include "framework/core/boot/boot_loader.h"

#include "framework/core/boot/boot_messages.h"
#include "framework/core/device/screen_scale.h"
#include "framework/core/net/internet_connection_watcher.h"
#include "framework/core/settings/global_config.h"
#include "platform/engine/scene/property.h"
#include "platform/ports/device/display.h"

namespace zemko {
namespace {

constexpr int kFrameRate = 60;

struct BootState : Service<BootState> {
    // A QPointer clears itself when the loader is destroyed, so Ins() then throws instead of
    // returning a dangling reference.
    QPointer<BootLoader> loader;
    Event<int> stepStarted;
    Event<> bootCompleted;
};

void PrepareRuntime() {
    GlobalConfig& config = GlobalConfig::Ins();
    config.SelectProfile();
    if (config.DebugLog())
        Stage::Ins().Instantiate("FPSDisplay", Stage::Layer::Overlay);
    Clock::Ins().SetTargetFrameRate(kFrameRate);
    Display::Ins().SetSleepTimeout(config.screenSleepMode);
    Log::SetEnabled(config.VerboseLog() || config.DebugLog());
}

} // namespace

BootLoader& BootLoader::Ins() {
    if (!BootState::Ins().loader)
        throw Error("No boot loader has started");
    return *BootState::Ins().loader;
}

Event<int>& BootLoader::OnStepStarted() {
    return BootState::Ins().stepStarted;
}

Event<>& BootLoader::OnBootCompleted() {
    return BootState::Ins().bootCompleted;
}

void BootLoader::OnCreate() {
    if (const GlobalConfig& config = GlobalConfig::Ins(); config.resolutionScaling)
        ScreenScale::LowerTo(config.targetDPI);
}

void BootLoader::OnEnable() {
    InternetConnectionWatcher::OnNoConnection().Add(
        WhileActive(), [] { Log::Info("BootLoader - OnNoConnection"); });
    InternetConnectionWatcher::OnHaveConnection().Add(WhileActive(),
                                                      [this] { OnHaveConnection(); });
    // Before the first frame the steps are not collected yet, and OnFirstFrame() starts the boot
    // instead.
    if (bootOnStart && initialized)
        StartBoot();
}

void BootLoader::OnFirstFrame() {
    BootState::Ins().loader = this;
    PrepareRuntime();
    initialized = true;
    for (BootStep* step : FindInTree<BootStep>(this)) {
        if (!step->isVisible())
            continue;
        bootSteps.append(step);
        connect(step, &BootStep::stepEvent, this, [this] { SetWaiting(false); });
        // Hidden steps take no number: of three steps with the middle one hidden, the others get 1
        // and 2.
        step->stepOrder = static_cast<int>(bootSteps.size());
        step->onStatusUpdate = [this](const QString& text) {
            EventMessage::SendEvent(bootStatusEvent, text);
        };
        step->onProgressUpdate = [this](float share, const QString& text) {
            ProgressMessage::SendEvent(progressEvent, share, text);
        };
    }
    if (bootSteps.isEmpty())
        throw Error("The boot loader has no steps");
    if (bootOnStart)
        StartBoot();
}

void BootLoader::StartBoot() {
    // The old run's callbacks and its step are ended before the state is cleared, so neither can
    // move the new run on.
    run.ReleaseOwned();
    if (BootStep* abandoned = std::exchange(currentBootStep, nullptr))
        abandoned->Abandon();
    ForceNextStep = nullptr;
    stepCancel = false;
    SetWaiting(false);
    SetProgress(0);

    emit startBootEvent();
    Clock::Ins().After(&run, bootDelay, TimeBase::Game, [this] {
        UpdateBootStep();
        PerformBootStep();
    });
}

// With steps A, B and C, B at index 1 is followed by C; after C, index 3 is out of range and
// value() gives null, which ends the run.
void BootLoader::UpdateBootStep() {
    BootStep* previous = currentBootStep;
    if (previous && ForceNextStep)
        currentBootStep = std::exchange(ForceNextStep, nullptr);
    else // A step that is not in the list has the index -1, and is followed by the first.
        currentBootStep = bootSteps.value(bootSteps.indexOf(previous) + 1);
    // Removal waits until the successor is known: with B already gone, indexOf() would give -1 and
    // A would run again. A step abandoned midway is not removed and runs again at the next boot.
    if (previous && previous->CalledOnlyOnce())
        bootSteps.removeOne(previous);
}

void BootLoader::PerformBootStep() {
    BootStep* step = currentBootStep;
    if (!step) {
        FinishRun();
        return;
    }
    LogStep(QString("Boot - Step [%1]").arg(step->ToString()));
    // Orders keep their numbers after removals. With four steps the first shows 1/5 = 0.2 and the
    // last 4/5 = 0.8, leaving 1 for FinishRun().
    SetProgress(step->StepOrder() /
                (bootSteps.isEmpty() ? 1.f : bootSteps.last()->StepOrder() + 1.f));
    if (const QString status = step->Status(); !status.isEmpty())
        EventMessage::SendEvent(bootStatusEvent, status);
    Guarded([step] { OnStepStarted()(step->StepOrder()); });
    step->StepIn(
        [this] {
            // The successor is chosen at once but started next frame, so this step can finish
            // Complete() first.
            UpdateBootStep();
            PerformNextFrame();
        },
        [this] {
            stepCancel = true;
            SetWaiting(true);
        });
}

void BootLoader::PerformNextFrame() {
    Clock::Ins().NextFrame(&run, [this] { PerformBootStep(); });
}

void BootLoader::FinishRun() {
    if (!sceneLoader) {
        Log::Error("Missing SceneLoader in BootLoader!!");
        return;
    }
    LogStep("Boot - Completed");
    SetProgress(1);
    // An abandoned run may have started the load already.
    if (std::exchange(firstBoot, false))
        mainSceneLoad = sceneLoader->LoadSceneAsync();
    // Later runs wait on the same stored load, which `run` does not own, so a restart does not cut
    // it off.
    CompleteWhenLoaded(&run, *this);
}

Task<> BootLoader::CompleteWhenLoaded(Owner, BootLoader& loader) {
    co_await loader.mainSceneLoad;
    loader.BootCompleted();
}

void BootLoader::BootCompleted() const {
    Guarded(OnBootCompleted());
    GameEvents::Raise(bootCompletedEvent);
}

void BootLoader::OnHaveConnection() {
    if (std::exchange(stepCancel, false))
        PerformNextFrame();
}

void BootLoader::SetWaiting(bool isWaiting) {
    SetProperty(this, waiting, isWaiting, &BootLoader::waitingChanged);
}

void BootLoader::SetProgress(float share) {
    SetProperty(this, progress, std::min(share, 1.f), &BootLoader::progressChanged);
}

void BootLoader::LogStep(const QString& line) const {
    if (logStep && GlobalConfig::Ins().VerboseLog())
        Log::Info(line);
}

} // namespace zemko
