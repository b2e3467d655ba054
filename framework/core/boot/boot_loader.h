#pragma once

#include "framework/core/boot/boot_step.h"
#include "platform/engine/scene/stage.h"

namespace zemko {

/// Prepares the runtime, runs the steps below it one at a time in the order of the layout, loads
/// the main scene after the first boot, and raises `bootCompletedEvent` after each.
class BootLoader : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bootOnStart MEMBER bootOnStart)
    Q_PROPERTY(float bootDelay MEMBER bootDelay)
    Q_PROPERTY(QString bootStatusEvent MEMBER bootStatusEvent)
    Q_PROPERTY(QString progressEvent MEMBER progressEvent)
    Q_PROPERTY(QString bootCompletedEvent MEMBER bootCompletedEvent)
    Q_PROPERTY(bool logStep MEMBER logStep)
    Q_PROPERTY(zemko::SceneLoader* sceneLoader MEMBER sceneLoader)
    /// The share of this run that is behind it.
    Q_PROPERTY(float progress MEMBER progress NOTIFY progressChanged)
    /// True from when a step gives up until it starts, however many tries that takes.
    Q_PROPERTY(bool waitingForConnection MEMBER waiting NOTIFY waitingChanged)

public:
    /// The loader that started last. Throws when there is none.
    static BootLoader& Ins();

    /// Raised with a step's order each time it is run.
    static Event<int>& OnStepStarted();
    /// Raised just before `bootCompletedEvent`.
    static Event<>& OnBootCompleted();

    /// Abandons the run that is under way, if any, and begins with the first step that is left.
    Q_INVOKABLE void StartBoot();

    /// A step sets this before it completes, to choose the step that runs next.
    BootStep* ForceNextStep = nullptr;

    /// The first of its steps of that type that is still to run at each boot, if any.
    template <std::derived_from<BootStep> T>
    T* FindStep() const {
        for (BootStep* step : bootSteps)
            if (auto* found = qobject_cast<T*>(step))
                return found;
        return nullptr;
    }

signals:
    void startBootEvent();
    void progressChanged();
    void waitingChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void UpdateBootStep();
    void PerformBootStep();
    void PerformNextFrame();
    void FinishRun();
    static Task<> CompleteWhenLoaded(Owner run, BootLoader& loader);
    void BootCompleted() const;
    void OnHaveConnection();
    void SetWaiting(bool isWaiting);
    void SetProgress(float share);
    void LogStep(const QString& line) const;

    bool bootOnStart = false;
    /// Seconds of game time before the first step.
    float bootDelay = 0.5;
    QString bootStatusEvent = "bootStatus";
    QString progressEvent = "progressUpdate";
    QString bootCompletedEvent = "GoToMain";
    bool logStep = false;
    SceneLoader* sceneLoader = nullptr;

    QList<BootStep*> bootSteps;
    BootStep* currentBootStep = nullptr;
    /// Owns whatever the present run is waiting for.
    Trackable run;
    Task<> mainSceneLoad;
    float progress = 0;
    bool stepCancel = false;
    bool waiting = false;
    bool initialized = false;
    bool firstBoot = true;
};

} // namespace zemko
