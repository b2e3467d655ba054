/*
 * Plays the part of a phone's app store on a desktop: updates and reviews end in a notice in place
 * of the real thing. An update's progress is written into a request that the caller shares and
 * watches, and completing the update withdraws the offer, so later queries report none available.
 */
#include "platform/desktop/device/test_store.h"

#include "platform/engine/engine_settings.h"
#include "platform/engine/localization.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/tween.h"

namespace zemko {

// The notice is returned already shown, and its text is logged too, so a run can be followed
// without the window.
UIPopup* ShowTestStoreNotice(const QString& textId, const QString& titleId) {
    UIPopup* notice = Popups::Ins().Create("TestStoreNotice");
    notice->setProperty("title", Localization::Ins().Translate(titleId));
    notice->setProperty("message", Localization::Ins().Translate(textId));
    Popups::Ins().Show(notice, false);
    Log::Info("Shown in place of the store: " + Localization::Ins().Translate(textId));
    return notice;
}

Task<std::optional<AppUpdateInfo>> TestStoreUpdates::GetAppUpdateInfo() {
    co_await NextFrame();
    co_return AppUpdateInfo{.available = update.available, .stalenessDays = update.stalenessDays};
}

std::shared_ptr<const AppUpdateRequest> TestStoreUpdates::StartUpdate(AppUpdateOptions options) {
    const auto request = std::make_shared<AppUpdateRequest>(AppUpdateStatus::Downloading);
    if (options.immediate) {
        // It is never done: on a phone, the app is restarted before that.
        CompleteUpdate();
        return request;
    }
    // Both callbacks share ownership of the request, so it stays valid for the tween even if the
    // caller drops it.
    const auto finish = [request] { *request = {AppUpdateStatus::Downloaded, 1, true}; };
    Tween::To(this, 0.f, 1.f,
              {.duration = update.downloadSeconds,
               .ease = QEasingCurve::Linear,
               .base = TimeBase::Real,
               .onComplete = finish},
              [request](float progress) { request->downloadProgress = progress; });
    return request;
}

Task<> TestStoreUpdates::CompleteUpdate() {
    update.available = false;
    ShowTestStoreNotice("TXT_TEST_STORE_UPDATE");
    co_return;
}

Task<std::optional<QString>> TestStoreReviews::RequestReviewFlow() {
    co_return EngineSettings::Ins().identifier;
}

// The review information is ignored, so any string will do.
Task<bool> TestStoreReviews::LaunchReviewFlow(QString) {
    ShowTestStoreNotice("TXT_TEST_STORE_REVIEW");
    co_return true;
}

} // namespace zemko
