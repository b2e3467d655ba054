#pragma once

#include "platform/engine/scene/component.h"

namespace zemko {

class StepTask;

/// One step of the boot, placed below the BootLoader.
///
/// A new boot may abandon a step and later start it again. So that the old attempt cannot complete
/// the new one, a step waits in a StepTask, and registers its handlers with WhileRunning().
class BootStep : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A step needs a class that does its work")
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(bool checkInternet MEMBER checkInternet)
    Q_PROPERTY(bool calledOnce MEMBER calledOnce)

public:
    virtual QString ToString() const { return "Boot Step"; }
    /// The step's work. It ends in Complete() or Cancel(), at once or later.
    virtual void OnStep() = 0;

    /// `status`, translated.
    QString Status() const;
    bool CalledOnlyOnce() const { return calledOnce; }
    /// Its position among the loader's steps, from 1.
    int StepOrder() const { return stepOrder; }

    void StepIn(std::function<void()> onCompleted, std::function<void()> onCancel);
    /// Only the first of these after StepIn() counts, and none once the step was abandoned.
    void Complete();
    /// Gives up until the connection returns, when the step is run again.
    void Cancel();

    /// An owner that ends when this attempt is abandoned or the step is started again.
    Owner WhileRunning() const { return &attempt; }

    /// A step calls these to show a new status text, and its progress from 0 to 1.
    std::function<void(const QString&)> onStatusUpdate = [](const QString&) {};
    std::function<void(float, const QString&)> onProgressUpdate = [](float, const QString&) {};

signals:
    /// Just before OnStep().
    void stepEvent();
    /// After the loader has been told.
    void stepCompleted();

protected:
    QString status;
    bool checkInternet = false;
    /// The step belongs to the first boot only.
    bool calledOnce = false;

private:
    friend class BootLoader;

    void Abandon();
    StepTask StartWhenConnected();
    void Start();

    std::function<void()> onCompleted;
    std::function<void()> onCancel;
    Trackable attempt;
    bool open = false;
    int stepOrder = 0;
};

/// The return type of a step's coroutine that ends with the step's present attempt.
class StepTask : public Task<> {
public:
    using Task::Task;

    struct promise_type : detail::TaskPromise<void> {
        template <class... Rest>
        explicit promise_type(const BootStep& step, const Rest&...) {
            state->owner = step.WhileRunning();
        }
        StepTask get_return_object() { return StepTask(state); }
    };
};

} // namespace zemko
