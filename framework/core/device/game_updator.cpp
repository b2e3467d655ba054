/*
 * Checks the store for an update and sees it through. CheckForUpdate() starts RunUpdate(), which
 * waits out an immediate update or hands a flexible one to FollowFlexibleUpdate(), whose install
 * may be left to InstallUpdate().
 */
#include "framework/core/device/game_updator.h"

#include "framework/core/settings/global_config.h"

#include <QScopeGuard>

namespace zemko {

void GameUpdator::CheckForUpdate() {
    if (GlobalConfig::Ins().autoUpdate && !updating)
        RunUpdate();
}

void GameUpdator::InstallUpdate() {
    // The flag is cleared as it is read, so a second call does nothing.
    if (std::exchange(Ins().installWaits, false))
        AppUpdates::Ins().CompleteUpdate();
}

Task<> GameUpdator::RunUpdate() {
    updating = true;
    // Resets the flag on every exit, exceptions included; the QPointer covers an object destroyed
    // during a wait.
    const auto done = qScopeGuard([self = QPointer(this)] {
        if (self)
            self->updating = false;
    });
    const std::optional<AppUpdateInfo> info = co_await AppUpdates::Ins().GetAppUpdateInfo();
    const GlobalConfig& config = GlobalConfig::Ins();
    // An unknown age counts as 0 days: with a setting of 3, unknown or 2 is skipped and 3 goes on.
    if (!info || !info->available || info->stalenessDays.value_or(0) < config.stalenessDays)
        co_return;

    const bool immediate = config.updateType == UpdateType::Immediate;
    const auto request = AppUpdates::Ins().StartUpdate(
        {.immediate = immediate, .allowAssetPackDeletion = info->flexibleAllowed});
    if (immediate) {
        co_await WaitUntil(this, [request] { return request->isDone; });
        Log::Error("StartImmediateUpdate should not be reach");
    } else {
        co_await FollowFlexibleUpdate(request);
    }
}

Task<> GameUpdator::FollowFlexibleUpdate(std::shared_ptr<const AppUpdateRequest> request) {
    started(*request);
    while (!request->isDone) {
        progressed(*request);
        co_await NextFrame();
    }
    if (request->status != AppUpdateStatus::Downloaded) {
        progressed(*request);
        co_return;
    }
    completed(*request);
    // Set before the event is raised, so a handler may call InstallUpdate() directly.
    installWaits = askedForInstall.HasHandlers();
    if (installWaits)
        askedForInstall(*request);
    else
        co_await AppUpdates::Ins().CompleteUpdate();
}

} // namespace zemko
