#include "platform/base/settings_file.h"
#include "services/local_services.h"

#include <QCommandLineParser>
#include <QStandardPaths>

#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

using namespace zemko;

namespace {

services::Options ParseCommandLine(const QCoreApplication& application) {
    const QCommandLineOption port("port", "Listen on 127.0.0.1:<port>; a free one by default.",
                                  "port", "0");
    const QCommandLineOption dataDir(
        "data-dir", "Keep all data in <folder>.", "folder",
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption settings(
        "settings", "Lay <file>, {\"<TypeName>\": {...}}, over the built-in settings.", "file");
    QCommandLineParser parser;
    parser.setApplicationDescription("Every server that Vela talks to, on this machine.");
    parser.addHelpOption();
    parser.addOptions({port, dataDir, settings});
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        throw Error("Unexpected argument " + parser.positionalArguments().constFirst());

    bool isPort = false;
    services::Options options{.dataDir = parser.value(dataDir),
                              .port = parser.value(port).toUShort(&isPort)};
    if (!isPort)
        throw Error("The port must be a number from 0 to 65535");
    if (parser.isSet(settings))
        options.settings = ReadSettingsFile(parser.value(settings));
    return options;
}

/// SIGINT and SIGTERM, waited for on a thread of their own, so that they end the program wherever
/// its main thread is. While it starts, which may wait on the disk (an open of a FIFO), they end it
/// at once, as they would without a handler; once it serves, Serve() returns, and the services
/// close for as long as kGrace at most.
class QuitSignals {
public:
    QuitSignals() {
        sigemptyset(&quitting);
        sigaddset(&quitting, SIGINT);
        sigaddset(&quitting, SIGTERM);
        // Blocked before any thread starts, so that only the watcher sees them.
        pthread_sigmask(SIG_BLOCK, &quitting, nullptr);
        // Detached, and its state never destroyed, so that a signal as the process ends finds it.
        std::thread([state = state, quitting = quitting] { Watch(*state, quitting); }).detach();
    }
    Q_DISABLE_COPY_MOVE(QuitSignals)
    ~QuitSignals() {
        const std::scoped_lock lock(state->mutex);
        state->phase = Phase::Ended;
        state->changed.notify_all();
    }

    /// Says that the services have started, and waits for a signal. One that comes once they have
    /// started, as they say so included, closes them.
    void Serve(const std::function<void()>& started) {
        std::unique_lock lock(state->mutex);
        state->phase = Phase::Serving;
        lock.unlock();
        started();
        lock.lock();
        state->changed.wait(lock, [&] { return state->phase == Phase::Asked; });
    }

private:
    static constexpr std::chrono::seconds kGrace{10};
    enum class Phase { Starting, Serving, Asked, Ended };
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        Phase phase = Phase::Starting;
    };

    static void Watch(State& state, sigset_t quitting) {
        for (;;) {
            int received = 0;
            if (sigwait(&quitting, &received) != 0)
                continue;
            std::unique_lock lock(state.mutex);
            if (state.phase == Phase::Ended)
                return;
            if (state.phase == Phase::Serving) {
                state.phase = Phase::Asked;
                state.changed.notify_all();
                // What waits on the disk past it does not keep the program alive.
                if (state.changed.wait_for(lock, kGrace,
                                           [&] { return state.phase == Phase::Ended; }))
                    return;
            }
            EndBy(received);
        }
    }

    [[noreturn]] static void EndBy(int signal) {
        std::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        std::raise(signal);
        _exit(128 + signal);
    }

    static State* Shared() {
        static auto* const shared = new State;
        return shared;
    }

    sigset_t quitting{};
    State* state = Shared();
};

} // namespace

int main(int argc, char** argv) try {
    // First, so that it ends last: the services have closed by then.
    QuitSignals quitSignals;
    const QCoreApplication application(argc, argv);
    const services::LocalServices services(ParseCommandLine(application));
    quitSignals.Serve([&] {
        std::printf("Listening on %s\n", qUtf8Printable(services.Url()));
        std::fflush(stdout);
    });
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "vela-services: %s\n", error.what());
    return EXIT_FAILURE;
}
