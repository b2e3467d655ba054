#include "platform/base/in_parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace zemko {
namespace {

constexpr unsigned kMostThreads = 8;

} // namespace

void InParallel(std::size_t count, std::size_t grain,
                const std::function<void(std::size_t begin, std::size_t end)>& work) {
    grain = std::max<std::size_t>(grain, 1);
    const std::size_t ranges = (count + grain - 1) / grain;
    const auto threads = static_cast<unsigned>(std::min<std::size_t>(
        {ranges, std::max(std::thread::hardware_concurrency(), 1u), kMostThreads}));
    if (ranges <= 2 || threads <= 1) {
        for (std::size_t range = 0; range < ranges; ++range)
            work(range * grain, std::min(count, (range + 1) * grain));
        return;
    }

    // Each thread takes the next range until none is left, so a thread that another program
    // slows down holds up no more than the range it has.
    std::atomic<std::size_t> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto takeRanges = [&] {
        for (std::size_t range; (range = next++) < ranges;) {
            try {
                work(range * grain, std::min(count, (range + 1) * grain));
            } catch (...) {
                const std::lock_guard lock(failing);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> helpers;
    helpers.reserve(threads - 1);
    try {
        for (unsigned helper = 1; helper < threads; ++helper)
            helpers.emplace_back(takeRanges);
    } catch (const std::system_error&) {
        // Fewer threads take the same ranges.
    }
    takeRanges();
    helpers.clear();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace zemko
