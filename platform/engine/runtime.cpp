#include "platform/engine/runtime.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/type_name.h"
#include "platform/engine/scene/stage.h"

#include <QCoreApplication>
#include <QDir>

namespace zemko {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(RuntimeOptions runOptions)
    : options(std::move(runOptions)), clock(options.clockMode) {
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
    workers.waitForDone();
    detail::DropAllTasks();
    if (Stage* stage = Find<Stage>())
        stage->Close();

    // A destructor may bring back a singleton that has gone already, hence no plain clear().
    while (!instances.empty()) {
        auto [type, instance] = std::move(instances.back());
        instances.pop_back();
        instanceByType.erase(type);
        instance.reset();
        workers.waitForDone();
        detail::DropAllTasks();
        clock.Clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

void Runtime::Quit() {
    if (!std::exchange(quit, true))
        Guarded(quitting);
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
