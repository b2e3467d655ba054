#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace zemko::test {

/// For a test whose failure would be a wait that never ends, such as an open that a FIFO holds or
/// a lock that a folder holds for good: while it lives, the test must be done within `within`, or
/// the test program ends at once with a failure, the test's name, `what` and where its main thread
/// waits, in place of running on until ctest's limit. It counts real time, not the stepped clock,
/// since what it bounds is a wait in the system, which ends in milliseconds when all is well.
class Deadline {
public:
    explicit Deadline(std::string what, std::chrono::seconds within = std::chrono::seconds(20));
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline();

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watch;
};

} // namespace zemko::test
