/*
 * Guards each attempt at a step with `open`, which Start() sets and the first Complete() or
 * Cancel() clears, so that later calls do nothing. Abandon() also releases what the attempt owns,
 * such as its waiting tasks.
 */
#include "framework/core/boot/boot_step.h"

#include "framework/core/net/internet_connection_watcher.h"
#include "framework/core/util/string_ext.h"

namespace zemko {

QString BootStep::Status() const {
    return StringExt::ToLocalized(status);
}

void BootStep::StepIn(std::function<void()> completed, std::function<void()> cancelled) {
    Abandon();
    onCompleted = std::move(completed);
    onCancel = std::move(cancelled);
    if (checkInternet)
        StartWhenConnected();
    else
        Start();
}

void BootStep::Complete() {
    if (!std::exchange(open, false))
        return;
    onCompleted();
    emit stepCompleted();
}

void BootStep::Cancel() {
    if (std::exchange(open, false))
        onCancel();
}

void BootStep::Abandon() {
    open = false;
    attempt.ReleaseOwned();
}

StepTask BootStep::StartWhenConnected() {
    if (co_await InternetConnectionWatcher::CheckInternet()) {
        co_await NextFrame();
        Start();
    } else {
        // Cancel() would do nothing here, since `open` is still false.
        onCancel();
    }
}

void BootStep::Start() {
    open = true;
    emit stepEvent();
    // A stepEvent listener may already have completed or cancelled the step.
    if (open)
        OnStep();
}

} // namespace zemko
