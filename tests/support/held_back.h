#pragma once

#include <atomic>

namespace zemko::test {

/// Marks, while it lives, an answer that a test's own server holds back on purpose: one that comes
/// only when the test says so, or never. The harness waits for every request under way but these,
/// and moves the clock on past them.
class HeldBack {
public:
    HeldBack() { ++count; }
    HeldBack(const HeldBack&) = delete;
    HeldBack& operator=(const HeldBack&) = delete;
    ~HeldBack() { --count; }

    static int Count() { return count; }

private:
    static inline std::atomic<int> count = 0;
};

} // namespace zemko::test
