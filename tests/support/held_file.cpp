/*
 * Speaks the FUSE protocol directly to serve a single file whose opens get no reply. The
 * constructor makes the file, opens the FUSE device, mounts over the path and starts a thread.
 * That thread answers the handshake and questions about attributes, and keeps the id of each open
 * until an interrupt names it. The destructor wakes the thread through an eventfd and joins it
 * before closing the descriptors that it polls.
 */
#include "tests/support/held_file.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <set>
#include <utility>
#include <vector>

namespace zemko::test {
namespace {

/// What the kernel reads of a reply: the header, and what follows it.
template <typename Body>
struct Reply {
    fuse_out_header header;
    Body body;
};

// Header and body go out in one write, since the device takes each write as one whole reply.
// `error` is a positive errno and is sent negated: ENOSYS, 38 on most Linux machines, goes out as
// -38 with a length of just the 16-byte header.
void Send(int device, std::uint64_t unique, const void* body, std::size_t size, int error = 0) {
    std::vector<char> reply(sizeof(fuse_out_header) + size);
    fuse_out_header header{};
    header.len = static_cast<std::uint32_t>(reply.size());
    header.error = -error;
    header.unique = unique;
    std::memcpy(reply.data(), &header, sizeof header);
    if (size)
        std::memcpy(reply.data() + sizeof header, body, size);
    // A reply to a request that has gone (its waiter was killed) is refused, and is no fault.
    [[maybe_unused]] const ssize_t written = ::write(device, reply.data(), reply.size());
}

void Fail(int device, std::uint64_t unique, int error) {
    Send(device, unique, nullptr, 0, error);
}

} // namespace

HeldFile::HeldFile(const QString& path, qint64 size) : path(path), size(size) {
    const QByteArray place = QFile::encodeName(path);
    QFile made(path);
    // The mount needs something to cover, and of the same kind as its root, so a plain file is
    // made. One already at `path` is emptied.
    if (!made.open(QIODevice::WriteOnly)) {
        whyNot = "Cannot make " + path;
        return;
    }
    made.close();
    device = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (device < 0) {
        whyNot = QString("No FUSE here: %1").arg(std::strerror(errno));
        return;
    }
    // The kernel reads `rootmode` as octal, hence base 8: a regular file with mode 0600 gives
    // 100600.
    const QByteArray options = QString("fd=%1,rootmode=%2,user_id=%3,group_id=%4")
                                   .arg(device)
                                   .arg(S_IFREG | 0600, 0, 8)
                                   .arg(::getuid())
                                   .arg(::getgid())
                                   .toLatin1();
    if (::mount("held", place.constData(), "fuse", MS_NOSUID | MS_NODEV, options.constData()) !=
        0) {
        // The reason is taken before the close, which may change errno.
        whyNot = QString("Cannot mount a disk of its own here: %1").arg(std::strerror(errno));
        ::close(std::exchange(device, -1));
        return;
    }
    mounted = true;
    // Made before the thread starts, since the thread polls it from its first round.
    stop = ::eventfd(0, EFD_CLOEXEC);
    answering = std::thread([this] { Answer(); });
}

HeldFile::~HeldFile() {
    if (!mounted)
        return;
    ::eventfd_write(stop, 1);
    answering.join();
    // Closing its device ends every open that waits, with an error; then the file is taken away.
    ::close(device);
    ::close(stop);
    ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
}

void HeldFile::Answer() {
    // The kernel refuses a read into a buffer that is too small for the largest request. This
    // leaves room for the 65536 bytes of `max_write` granted below, and for the headers.
    std::vector<char> request(FUSE_MIN_READ_BUFFER + (1 << 16));
    std::set<std::uint64_t> held;
    for (;;) {
        pollfd watched[] = {{device, POLLIN, 0}, {stop, POLLIN, 0}};
        // After a signal, poll fails with EINTR and both `revents` are still zero, so the loop
        // just starts again.
        if (::poll(watched, 2, -1) < 0 && errno != EINTR)
            return;
        if (watched[1].revents)
            return;
        if (!(watched[0].revents & POLLIN))
            continue;
        const ssize_t read = ::read(device, request.data(), request.size());
        if (read < static_cast<ssize_t>(sizeof(fuse_in_header))) {
            // ENOENT means that the request was withdrawn before it could be read, so the next one
            // is awaited. Other errors end the thread.
            if (read < 0 && (errno == EINTR || errno == EAGAIN || errno == ENOENT))
                continue;
            return;
        }
        fuse_in_header in{};
        std::memcpy(&in, request.data(), sizeof in);
        const char* body = request.data() + sizeof in;
        switch (in.opcode) {
        case FUSE_INIT: {
            fuse_init_out init{};
            init.major = FUSE_KERNEL_VERSION;
            init.minor = 31;
            init.max_write = 1 << 16;
            init.time_gran = 1;
            Send(device, in.unique, &init, sizeof init);
            break;
        }
        case FUSE_GETATTR: {
            // The validity times stay zero, so the kernel does not cache the attributes and asks
            // again when it needs them.
            fuse_attr_out out{};
            out.attr.ino = FUSE_ROOT_ID;
            out.attr.size = static_cast<std::uint64_t>(size);
            // Counted in units of 512 bytes, rounded up: 1 byte takes 1 block, and the default
            // size of 1048576 takes 2048.
            out.attr.blocks = static_cast<std::uint64_t>((size + 511) / 512);
            out.attr.atime = out.attr.mtime = out.attr.ctime =
                static_cast<std::uint64_t>(std::time(nullptr));
            out.attr.mode = S_IFREG | 0600;
            out.attr.nlink = 1;
            out.attr.uid = ::getuid();
            out.attr.gid = ::getgid();
            out.attr.blksize = 4096;
            Send(device, in.unique, &out, sizeof out);
            break;
        }
        case FUSE_OPEN:
            // The disk stops answering here.
            held.insert(in.unique);
            ++waiting;
            break;
        case FUSE_INTERRUPT: {
            fuse_interrupt_in interrupt{};
            std::memcpy(&interrupt, body, sizeof interrupt);
            // The interrupt has an id of its own and names the open it is meant for, which is the
            // one to answer. An id that is not held changes nothing, so the count stays equal to
            // the size of `held`.
            if (held.erase(interrupt.unique)) {
                --waiting;
                Fail(device, interrupt.unique, EINTR);
            }
            break;
        }
        // The kernel expects no reply to these.
        case FUSE_FORGET:
        case FUSE_BATCH_FORGET:
            break;
        default:
            // Asked whether it may be read, and the like: a disk that does not know the question,
            // and leaves it to the kernel.
            Fail(device, in.unique, ENOSYS);
        }
    }
}

bool AThreadWaitsIn(qint64 pid, const char* place) {
    for (const QString& thread :
         QDir(QString("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile wait(QString("/proc/%1/task/%2/wchan").arg(pid).arg(thread));
        // A thread may end between the listing and this read; its file then fails to open and is
        // passed over. The text must equal `place` exactly. A process that has gone lists no
        // threads, which gives false.
        if (wait.open(QIODevice::ReadOnly) && wait.readAll() == place)
            return true;
    }
    return false;
}

} // namespace zemko::test
