#pragma once

#include "platform/base/event.h"
#include "platform/base/files.h"
#include "platform/base/random_source.h"
#include "platform/engine/clock.h"

#include <QJsonObject>
#include <QStringList>
#include <QThreadPool>

#include <chrono>
#include <mutex>
#include <optional>
#include <typeindex>
#include <unordered_map>

namespace zemko {

struct RuntimeOptions {
    /// Where all user data goes. It is created when missing.
    QString dataDir;
    /// True when the user chose `dataDir`; files that would go to their own folders then stay in
    /// it.
    bool customDataDir = true;
    /// Folders searched for assets; the first that has one wins.
    QStringList assetRoots{":/assets"};
    /// {"<TypeName>": {...}} laid over the settings assets, and the name to report its errors
    /// under.
    QJsonObject settings;
    QString settingsName = "settings";
    Clock::Mode clockMode = Clock::Mode::Running;
    /// For a run that only tells why `dataDir` cannot be written, and so writes nothing there.
    bool readOnly = false;
};

class WorkerHandover;

/// One run of the app. It owns every singleton and all state that would otherwise be static, so a
/// test restarts the app by making a new one. There is one at a time, used on the main thread.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Q_DISABLE_COPY_MOVE(Runtime)
    /// Quits, drops all tasks, destroys the scene, and then the singletons, newest first. It waits
    /// for the work of `Workers()` for `kWorkersGrace` at most: what still runs then waits on the
    /// disk for good, and is left to end with the process.
    ~Runtime();

    static Runtime& Current();

    const RuntimeOptions& Options() const { return options; }
    /// What this run creates is its user's alone; this says what the user's own umask would give.
    const Files::PrivateCreation& Creation() const { return creation; }
    /// The path of `name` inside the data folder.
    QString DataPath(const QString& name) const { return options.dataDir + '/' + name; }
    Clock& GetClock() { return clock; }

    /// The one T of this run, default-constructed on first use. The home of "static" state:
    /// `Runtime::Current().Get<State>()`.
    template <class T>
    T& Get() {
        T* existing = Find<T>();
        return existing ? *existing : Provide<T>(std::make_shared<T>());
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(Lookup(&typeTag<T>));
    }

    /// Makes `instance` the one T. An earlier one is no longer found, but lives on to the end.
    template <class T>
    T& Provide(std::shared_ptr<std::type_identity_t<T>> instance) {
        return *static_cast<T*>(Store(&typeTag<T>, std::move(instance)));
    }

    /// The implementation that was provided for an interface. Throws when there is none.
    template <class T>
    T& Require() const {
        T* instance = Find<T>();
        if (!instance)
            ThrowMissing(typeid(T));
        return *instance;
    }

    /// The app went to the background (true) or came back (false).
    Event<bool> pauseChanged;
    /// Raised once, while everything is still alive. Handlers cannot wait for a later frame.
    Event<> quitting;

    bool IsPaused() const { return paused; }
    void SetPaused(bool paused);
    bool IsQuitting() const { return quitStatus.has_value(); }
    /// Raises `quitting` once, and then ends the program with `status`, from wherever it is called:
    /// the program's event loop ends, or does not begin (see EndLoopOnQuit()). What is left is
    /// saved as the Runtime goes. Only the first call's status counts.
    void Quit(int status = 0);
    std::optional<int> QuitStatus() const { return quitStatus; }
    /// Has Quit() end the event loop that runs the program. A test's Runtime only raises
    /// `quitting`, and the test goes on.
    void EndLoopOnQuit() { endsLoop = true; }

    /// Work that takes real time (a request, a background job) holds one of these while it runs.
    /// A test does not run the clock ahead of such work.
    using BusyToken = std::shared_ptr<void>;
    BusyToken MarkBusy() const { return busy; }
    bool IsBusy() const { return busy.use_count() > 1; }
    /// Counts what came in by itself, such as each piece of an open stream. A test whose clock has
    /// stood still to wait for it lets the clock run again once it has come.
    void NoteArrival() { ++arrivals; }
    quint64 Arrivals() const { return arrivals; }

    QThreadPool& Workers() { return *workers; }
    /// Hands what a worker has done to the main thread, through the clock while the run lasts. A
    /// worker that outlives the run drops it, where it cannot run nor be destroyed. Any thread.
    using Handover = std::shared_ptr<WorkerHandover>;
    const Handover& Handovers() const { return handover; }

    /// How long quitting waits for workers that are still running.
    static constexpr std::chrono::seconds kWorkersGrace{5};

private:
    // Types are told apart by a variable's address. typeid compares names under Clang, and so takes
    // the file-local `State` of one source file for that of another.
    template <class T>
    static inline char typeTag = 0;
    using TypeKey = const char*;

    void* Lookup(TypeKey type) const;
    void* Store(TypeKey type, std::shared_ptr<void> instance);
    [[noreturn]] static void ThrowMissing(std::type_index type);

    // First, so that the umask is the user's again only once everything of the run has gone.
    Files::PrivateCreation creation;
    RuntimeOptions options;
    Clock clock;
    std::unique_ptr<QThreadPool> workers = std::make_unique<QThreadPool>();
    Handover handover;
    BusyToken busy = std::make_shared<char>();
    quint64 arrivals = 0;
    std::vector<std::pair<TypeKey, std::shared_ptr<void>>> instances;
    std::unordered_map<TypeKey, void*> instanceByType;
    bool paused = false;
    std::optional<int> quitStatus;
    bool endsLoop = false;
};

/// See Runtime::Handovers().
class WorkerHandover {
public:
    explicit WorkerHandover(Clock& clock) : clock(&clock) {}
    void Post(Clock::Callback callback);
    /// From now on what is posted is dropped.
    void Close();

private:
    std::mutex mutex;
    Clock* clock;
};

/// Gives a plain service its `Ins()`: one per run, made on first use.
template <class T>
struct Service {
    static T& Ins() { return Runtime::Current().Get<T>(); }
};

/// Base of an interface to the outside world. `Ins()` is whatever start-up provided for it.
template <class T>
struct Port {
    virtual ~Port() = default;

    static T& Ins() { return Runtime::Current().Require<T>(); }
};

/// The random source that all of a run shares; a test seeds it.
inline RandomSource& SharedRandom() {
    return Runtime::Current().Get<RandomSource>();
}

} // namespace zemko
