#include "platform/engine/task.h"

#include <map>

namespace zemko::detail {
namespace {

struct Parked {
    std::coroutine_handle<> coroutine;
    const TaskCore* task;
};

// Waiting coroutines are owned here and known elsewhere by ticket, so each is resumed or destroyed
// exactly once, whichever comes first.
std::map<quint64, Parked> parked;
quint64 lastTicket = 0;

void Release(quint64 ticket, bool resume) {
    const auto entry = parked.extract(ticket);
    if (!entry)
        return;
    const auto [coroutine, task] = entry.mapped();
    if (resume && !task->cancelled && task->owner.IsAlive())
        coroutine.resume();
    else
        coroutine.destroy();
}

} // namespace

TaskCore::~TaskCore() {
    if (error && !errorSeen)
        Log::Exception(error);
}

void TaskCore::Settle(Status outcome) {
    if (status != Status::Running)
        return;
    status = outcome;
    for (const quint64 ticket : std::exchange(waiters, {}))
        Release(ticket, outcome == Status::Finished);
}

void TaskCore::AddWaiter(std::coroutine_handle<> coroutine, TaskCore& waiter) {
    // Waiting for a dropped task parks the coroutine until the runtime ends: destroying it here
    // would pull the frame from under the co_await that is still running.
    parked.emplace(++lastTicket, Parked{coroutine, &waiter});
    waiters.push_back(lastTicket);
    waiter.cancelled |= status == Status::Dropped;
}

void DropAllTasks() {
    while (!parked.empty())
        Release(parked.rbegin()->first, false);
}

} // namespace zemko::detail
