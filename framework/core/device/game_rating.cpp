/*
 * Requests review info, then launches the review with it. Without info nothing opens; the store
 * page follows only a launch that reports false.
 */
#include "framework/core/device/game_rating.h"

#include "framework/core/device/application_ext.h"
#include "platform/ports/device/app_store.h"

namespace zemko {

Task<> GameRating::Show_Internal() {
    const std::optional<QString> reviewInfo = co_await AppReviews::Ins().RequestReviewFlow();
    if (reviewInfo && !co_await AppReviews::Ins().LaunchReviewFlow(*reviewInfo))
        ApplicationExt::OpenStoreReview();
}

} // namespace zemko
