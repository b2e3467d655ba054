#pragma once

#include "platform/engine/runtime.h"
#include "platform/engine/task.h"

#include <optional>

namespace zemko {

struct AppUpdateInfo {
    bool available = false;
    /// For how many days the installed version has been out of date.
    std::optional<int> stalenessDays;
    bool flexibleAllowed = true;
};

struct AppUpdateOptions {
    /// The store takes over the screen, instead of downloading while the app runs.
    bool immediate = false;
    bool allowAssetPackDeletion = false;
};

enum class AppUpdateStatus {
    Unknown,
    Pending,
    Downloading,
    Downloaded,
    Installing,
    Installed,
    Failed,
    Canceled
};

/// One running update, which the store changes in place.
struct AppUpdateRequest {
    AppUpdateStatus status = AppUpdateStatus::Pending;
    float downloadProgress = 0;
    /// Also true when it has failed or was cancelled.
    bool isDone = false;
};

/// The store's in-app updates.
class AppUpdates : public Port<AppUpdates> {
public:
    /// None when the store could not be asked.
    virtual Task<std::optional<AppUpdateInfo>> GetAppUpdateInfo() = 0;
    virtual std::shared_ptr<const AppUpdateRequest> StartUpdate(AppUpdateOptions options) = 0;
    /// Installs what was downloaded, which restarts the app.
    virtual Task<> CompleteUpdate() = 0;
};

/// The store's prompt for a rating.
class AppReviews : public Port<AppReviews> {
public:
    /// What LaunchReviewFlow() needs, or none when the store declines.
    virtual Task<std::optional<QString>> RequestReviewFlow() = 0;
    /// False when the prompt could not be shown.
    virtual Task<bool> LaunchReviewFlow(QString reviewInfo) = 0;
};

} // namespace zemko
