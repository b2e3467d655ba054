/*
 * Lights the stars up to the chosen rating and reports it on DoRate(). A star's click and the
 * initial rating both go through OnStartSelect().
 */
#include "framework/ui/widgets/ui_rating.h"

#include "framework/core/device/application_ext.h"
#include "platform/engine/scene/property.h"

namespace zemko {

void UIRatingStar::ShowRating(int rating) {
    SetProperty(this, lit, rating >= star, &UIRatingStar::litChanged);
}

void UIRating::OnFirstFrame() {
    for (UIRatingStar* star : FindInTree<UIRatingStar>(this))
        star->OnClick.Add(this, &UIRating::OnStartSelect);
    OnStartSelect(initStar);
}

void UIRating::OnStartSelect(int rating) {
    for (UIRatingStar* star : FindInTree<UIRatingStar>(this))
        star->ShowRating(rating);
    currentRating = rating;
}

void UIRating::DoRate() {
    // With the default of 4, only a 5 opens the review; rated() follows for lower ratings too.
    if (currentRating > openStoreStar)
        Guarded(ApplicationExt::OpenStoreReview);
    emit rated(currentRating);
}

} // namespace zemko
