#pragma once

#include <cstddef>
#include <functional>

namespace zemko {

/// Calls `work` on the ranges [begin, end) that together cover [0, count), each once, on the
/// calling thread and on up to seven threads of their own, and returns when every range is done.
/// Ranges hold `grain` items but the last; a count within two grains runs on the calling thread
/// alone. Several ranges may run at once, so `work` writes only what belongs to its own range.
/// The first exception that `work` throws is thrown again here once every thread has ended.
void InParallel(std::size_t count, std::size_t grain,
                const std::function<void(std::size_t begin, std::size_t end)>& work);

} // namespace zemko
