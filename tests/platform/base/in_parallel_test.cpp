/*
 * Checks that a count of items is split into ranges no longer than the grain that together visit
 * each item once, and that an exception from one range reaches the caller after the others have
 * run.
 */
#include "platform/base/in_parallel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zemko {
namespace {

TEST(InParallel, CoversEveryItemOnceInRangesOfItsGrain) {
    const struct {
        std::size_t count;
        // A grain of 0 is taken as 1, which the last case checks with 5 items.
        std::size_t grain;
    } cases[] = {{0, 10}, {1, 10}, {20, 10}, {21, 10}, {10'000, 7}, {5, 0}};
    for (const auto& [count, grain] : cases) {
        SCOPED_TRACE(testing::Message() << count << " items of " << grain);
        std::vector<std::atomic<int>> visits(count);
        std::mutex guard;
        std::set<std::thread::id> threads;
        InParallel(count, grain, [&](std::size_t begin, std::size_t end) {
            EXPECT_LE(end - begin, std::max<std::size_t>(grain, 1));
            for (std::size_t index = begin; index < end; ++index)
                ++visits[index];
            const std::lock_guard lock(guard);
            threads.insert(std::this_thread::get_id());
        });
        for (std::size_t index = 0; index < count; ++index)
            ASSERT_EQ(visits[index], 1) << "item " << index;
        // Up to two grains of work stay on the calling thread: 20 items of 10 must, while 21 may
        // spread.
        if (count > 0 && count <= 2 * std::max<std::size_t>(grain, 1))
            EXPECT_THAT(threads, testing::ElementsAre(std::this_thread::get_id()));
    }
}

TEST(InParallel, ThrowsWhatARangeThrewOnceEveryOtherRangeIsDone) {
    std::atomic<std::size_t> done = 0;
    EXPECT_THROW(InParallel(1000, 10,
                            [&](std::size_t begin, std::size_t end) {
                                // Holds because ranges start at multiples of the grain.
                                if (begin == 500)
                                    throw std::runtime_error("a bad range");
                                done += end - begin;
                            }),
                 std::runtime_error);
    // The throwing range adds nothing, so 1000 - 10 items are counted.
    EXPECT_EQ(done, 990U);
}

} // namespace
} // namespace zemko
