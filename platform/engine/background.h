#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// Runs `work` on a worker thread; its result or exception arrives on the main thread. The work
/// must own what it uses, and must not reach for a singleton. Quitting waits for it a while only
/// (see Runtime::kWorkersGrace).
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> RunInBackground(Work work) {
    struct Job {
        Work work;
        Runtime::BusyToken busy;
        Deferred<Result> done;
        std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result;
        std::exception_ptr error;
    };

    Runtime& runtime = Runtime::Current();
    auto job = std::make_shared<Job>(std::move(work), runtime.MarkBusy());
    const Task<Result> task = job->done.GetTask();
    runtime.Workers().start([job = std::move(job), handover = runtime.Handovers()]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                job->work();
                job->result.emplace();
            } else {
                job->result = job->work();
            }
        } catch (...) {
            job->error = std::current_exception();
        }
        // Moved, so that the job is always destroyed on the main thread, or never.
        handover->Post([job = std::move(job)] {
            if (job->error)
                job->done.Reject(job->error);
            else
                job->done.Resolve(std::move(*job->result));
        });
    });
    return task;
}

} // namespace zemko
