#include "platform/base/quit_signals.h"

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

namespace zemko::QuitSignals {
namespace {

// Where the program is, as the handler sees it. A handler may do next to nothing: it reads and
// writes these, wakes the program through `asked`, and sets an alarm.
enum Phase : std::sig_atomic_t { kStarting, kRunning, kEnding };
volatile std::sig_atomic_t phase = kStarting;
// The first signal that came once the program had started; it ends the program when the grace is
// over.
volatile std::sig_atomic_t first = 0;
unsigned graceSeconds = 0;
int asked = -1;

void SetAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // What waits on the disk when a signal comes goes on waiting, as it would without one.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

/// Ends the process by `signal`, as it would have without a handler, from anywhere, its own
/// handler included: the signal is blocked there, and would otherwise wait until the handler
/// returns, which it never does.
[[noreturn]] void EndBy(int signal) {
    SetAction(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void OnSignal(int received) {
    const int saved = errno;
    if (phase == kStarting)
        EndBy(received);
    if (phase == kRunning)
        eventfd_write(asked, 1);
    if (!first) {
        first = received;
        alarm(graceSeconds);
    }
    errno = saved;
}

void OnGraceOver(int) {
    EndBy(first ? first : SIGALRM);
}

} // namespace

void Handle(std::chrono::seconds grace) {
    graceSeconds = static_cast<unsigned>(grace.count());
    asked = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    SetAction(SIGALRM, OnGraceOver);
    for (const int signal : kAll) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            SetAction(signal, OnSignal);
    }
}

void Running() {
    phase = kRunning;
}

void Ending() {
    phase = kEnding;
}

int Asked() {
    return asked;
}

} // namespace zemko::QuitSignals
