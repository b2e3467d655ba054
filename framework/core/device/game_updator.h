#pragma once

#include "framework/core/singleton.h"
#include "platform/ports/device/app_store.h"

namespace zemko {

/// Runs the store's in-app update when the settings ask for it. Failures are silent.
class GameUpdator : public QObject, public SingletonMono<GameUpdator> {
public:
    using UpdateEvent = Event<const AppUpdateRequest&>;

    /// A request whose values are set by hand, for trying out a progress display.
    struct SimulateAppRequest : AppUpdateRequest {
        void UpdateProgress(float progress) {
            downloadProgress = progress;
            isDone = isDone || progress >= 1;
        }
        void UpdateStatus(AppUpdateStatus newStatus) { status = newStatus; }
    };

    /// The course of a flexible update. Progress is raised each frame, and once more for a download
    /// that fails or is cancelled, which does not complete.
    static UpdateEvent& OnUpdateStarted() { return Ins().started; }
    static UpdateEvent& OnUpdateProgress() { return Ins().progressed; }
    static UpdateEvent& OnUpdateCompleted() { return Ins().completed; }
    /// While this has handlers, a downloaded update waits for InstallUpdate().
    static UpdateEvent& OnAskForInstallUpdate() { return Ins().askedForInstall; }

    /// Does nothing while an earlier check or its update is under way.
    void CheckForUpdate();
    static void InstallUpdate();

private:
    Task<> RunUpdate();
    Task<> FollowFlexibleUpdate(std::shared_ptr<const AppUpdateRequest> request);

    UpdateEvent started;
    UpdateEvent progressed;
    UpdateEvent completed;
    UpdateEvent askedForInstall;
    bool updating = false;
    bool installWaits = false;
};

} // namespace zemko
