#include "platform/engine/runtime.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/type_name.h"
#include "platform/engine/scene/stage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace zemko {
namespace {

Runtime* current = nullptr;

/// Where what outlives its run is kept: a pool whose threads still wait, and the results that they
/// hand over later. None of it may be destroyed, since that would wait or run on a thread that is
/// not the main one, and it stays reachable to the end of the process.
struct Abandoned {
    std::mutex mutex;
    std::vector<std::unique_ptr<QThreadPool>> pools;
    std::vector<Clock::Callback> handovers;
};

Abandoned& Left() {
    static auto* left = new Abandoned;
    return *left;
}

} // namespace

void WorkerHandover::Post(Clock::Callback callback) {
    const std::scoped_lock lock(mutex);
    if (clock) {
        clock->Post(std::move(callback));
        return;
    }
    const std::scoped_lock keeping(Left().mutex);
    Left().handovers.push_back(std::move(callback));
}

void WorkerHandover::Close() {
    const std::scoped_lock lock(mutex);
    clock = nullptr;
}

Runtime::Runtime(RuntimeOptions runOptions)
    : options(std::move(runOptions)),
      clock(options.clockMode),
      handover(std::make_shared<WorkerHandover>(clock)) {
    Q_ASSERT(!current);
    // The data folder holds the user's conversations and the session: nobody else may read it.
    // What the run makes there is private by `creation`; the folder itself is closed here, and
    // each file of the app's where it is opened, what an earlier version made included.
    if (!options.readOnly &&
        (!QDir().mkpath(options.dataDir) || !QFileInfo(options.dataDir).isWritable()))
        throw Error(QString("Cannot write to the data folder %1").arg(options.dataDir));
    options.dataDir = QDir(options.dataDir).absolutePath();
    Log::SetEnabled(true);
    // A file in its place is someone's, and is left as it is; a link to a folder leads to the
    // folder that is used, which is closed.
    const QFileInfo folder(options.dataDir);
    if (!options.readOnly && folder.isDir() && !Files::KeepPrivate(folder.canonicalFilePath()))
        Log::Warning("Others can still read the data folder " + options.dataDir);
    current = this;
}

Runtime::~Runtime() {
    Quit();
    // A worker that does not end in time waits on the disk (a FIFO, a dead network folder), and
    // would keep the program from ending for good. What saves ends well within it.
    const QDeadlineTimer leave(kWorkersGrace);
    const auto waitForWorkers = [&] {
        return workers->waitForDone(static_cast<int>(std::max<qint64>(0, leave.remainingTime())));
    };
    waitForWorkers();
    detail::DropAllTasks();
    if (Stage* stage = Find<Stage>())
        stage->Close();

    // A destructor may bring back a singleton that has gone already, hence no plain clear().
    while (!instances.empty()) {
        auto [type, instance] = std::move(instances.back());
        instances.pop_back();
        instanceByType.erase(type);
        instance.reset();
        waitForWorkers();
        detail::DropAllTasks();
        clock.Clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    handover->Close();
    if (!waitForWorkers()) {
        Log::Warning(
            QString("Quit without waiting for the background jobs that wait on the disk: %1")
                .arg(workers->activeThreadCount()));
        const std::scoped_lock keeping(Left().mutex);
        Left().pools.push_back(std::move(workers));
    }
    clock.Clear();
    current = nullptr;
}

Runtime& Runtime::Current() {
    Q_ASSERT(current);
    return *current;
}

void Runtime::SetPaused(bool nowPaused) {
    if (std::exchange(paused, nowPaused) != nowPaused)
        Guarded([this] { pauseChanged(paused); });
}

void Runtime::Quit(int status) {
    if (quitStatus)
        return;
    quitStatus = status;
    Guarded(quitting);
    // Once quitting is done: a handler may wait in a loop of its own. Before the loop runs, the
    // program does not begin it.
    if (endsLoop && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(status);
}

void* Runtime::Lookup(TypeKey type) const {
    const auto found = instanceByType.find(type);
    return found == instanceByType.end() ? nullptr : found->second;
}

void* Runtime::Store(TypeKey type, std::shared_ptr<void> instance) {
    return instanceByType[type] = instances.emplace_back(type, std::move(instance)).second.get();
}

void Runtime::ThrowMissing(std::type_index type) {
    throw Error("Nothing was provided for " + FullTypeName(type));
}

} // namespace zemko
