/*
 * Limits how long a scope may take: a thread waits for the destructor's signal, and if the time
 * runs out first, it reports where the main thread waits and ends the process as a failure.
 */
#include "tests/support/deadline.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace zemko::test {
namespace {

/// What the kernel says the thread `id` of this process waits in, such as "wait_for_partner" for
/// the open of a FIFO.
std::string WaitOf(pid_t id) {
    std::ifstream file("/proc/self/task/" + std::to_string(id) + "/wchan");
    std::string wait;
    std::getline(file, wait);
    return wait.empty() || wait == "0" ? "nothing (it runs)" : wait;
}

} // namespace

Deadline::Deadline(std::string what, std::chrono::seconds within) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        test ? std::string(test->test_suite_name()) + '.' + test->name() : "The test";
    // On Linux the process id is also the main thread's id, which WaitOf needs.
    watch = std::thread([this, name, what = std::move(what), within, main = ::getpid()] {
        std::unique_lock lock(mutex);
        // Gives the value of `done`, so a spurious wakeup is not taken for the end.
        if (ended.wait_for(lock, within, [this] { return done; }))
            return;
        std::fprintf(stderr,
                     "\n%s did not end within %lld s: %s. Its main thread waits in %s. Ended "
                     "here, as a failure.\n",
                     name.c_str(), static_cast<long long>(within.count()), what.c_str(),
                     WaitOf(main).c_str());
        std::fflush(stderr);
        // Runs no destructors or exit handlers, which could block on what the stuck main thread
        // holds.
        std::_Exit(EXIT_FAILURE);
    });
}

Deadline::~Deadline() {
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    ended.notify_all();
    watch.join();
}

} // namespace zemko::test
