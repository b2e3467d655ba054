#pragma once

#include <QString>

#include <atomic>
#include <thread>

namespace zemko::test {

/// A file on a disk that stops answering, as a network folder does when its server has gone: it
/// tells what it is (a plain file of the user's own, of `size` bytes, with one name), and every
/// open of it then waits, until the one who waits is interrupted by a signal or the file is taken
/// away. Its disk is a FUSE file system of its own, mounted over an empty file made at `path`, and
/// answered by a thread of the test; it answers an interrupt as a disk that can be interrupted
/// does. Mounting takes root: where it is refused, Mounted() is false, WhyNot() says why, and the
/// caller skips.
class HeldFile {
public:
    explicit HeldFile(const QString& path, qint64 size = 1 << 20);
    Q_DISABLE_COPY_MOVE(HeldFile)
    ~HeldFile();

    bool Mounted() const { return mounted; }
    QString WhyNot() const { return whyNot; }
    /// How many opens of it wait now.
    int Waiting() const { return waiting; }

    /// Where the kernel holds a thread that waits on this file, as /proc/<pid>/task/*/wchan tells.
    static constexpr const char* kWaitsIn = "request_wait_answer";

private:
    void Answer();

    QString path;
    qint64 size;
    int device = -1;
    int stop = -1;
    bool mounted = false;
    QString whyNot;
    std::atomic<int> waiting = 0;
    std::thread answering;
};

/// Whether a thread of process `pid` waits where the kernel says `place`.
bool AThreadWaitsIn(qint64 pid, const char* place);

} // namespace zemko::test
