#pragma once

#include "platform/desktop/device/device_settings.h"
#include "platform/engine/scene/popups.h"
#include "platform/ports/device/app_store.h"

namespace zemko {

/// Says, in a sheet, what a phone would do at this point. The sheet is destroyed once it has
/// closed.
UIPopup* ShowTestStoreNotice(const QString& textId,
                             const QString& titleId = "TXT_TEST_STORE_TITLE");

/// Offers the update that the settings describe. It downloads and installs nothing.
class TestStoreUpdates : public AppUpdates, public Trackable {
public:
    explicit TestStoreUpdates(DeviceSettings::Update update) : update(update) {}

    Task<std::optional<AppUpdateInfo>> GetAppUpdateInfo() override;
    std::shared_ptr<const AppUpdateRequest> StartUpdate(AppUpdateOptions options) override;
    Task<> CompleteUpdate() override;

private:
    DeviceSettings::Update update;
};

class TestStoreReviews : public AppReviews {
public:
    Task<std::optional<QString>> RequestReviewFlow() override;
    Task<bool> LaunchReviewFlow(QString reviewInfo) override;
};

} // namespace zemko
