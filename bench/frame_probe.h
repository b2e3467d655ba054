#pragma once

#include <QQuickWindow>

#include <time.h>

#include <utility>
#include <vector>

namespace vela::bench {

/// Measures what each frame of a window costs: the processor time that the main thread spent
/// since the frame before. Reading the network, saving, layout and painting (which the offscreen
/// platform does on the main thread) all count, and waiting for the next event does not, nor does
/// time lost to other programs on a busy machine.
class FrameProbe : public QObject {
public:
    explicit FrameProbe(QQuickWindow& window) : lastSwap(ThreadNanoseconds()) {
        connect(&window, &QQuickWindow::frameSwapped, this, [this] {
            const qint64 now = ThreadNanoseconds();
            costs.push_back(double(now - lastSwap) / 1e6);
            if (std::exchange(marked, false))
                markedCosts.push_back(costs.back());
            lastSwap = now;
            ++frames;
        });
    }

    /// Forgets the frames so far; the next one counts only the work from now on.
    void Reset() {
        costs.clear();
        markedCosts.clear();
        marked = false;
        lastSwap = ThreadNanoseconds();
    }

    /// Notes that the frame under way does the work being measured, such as showing more text.
    void Mark() { marked = true; }

    /// Milliseconds of main-thread work per frame, in order.
    const std::vector<double>& Costs() const { return costs; }
    /// The same, of the frames that were marked.
    const std::vector<double>& MarkedCosts() const { return markedCosts; }
    qint64 Frames() const { return frames; }

private:
    static qint64 ThreadNanoseconds() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    }

    std::vector<double> costs;
    std::vector<double> markedCosts;
    bool marked = false;
    qint64 lastSwap;
    qint64 frames = 0;
};

} // namespace vela::bench
