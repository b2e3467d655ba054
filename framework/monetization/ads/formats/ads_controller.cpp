/*
 * Connects displayers to a controller and picks among them. AddDisplayer() routes a displayer's
 * events to the controller's virtual handlers and files it by its configured order.
 * AvailableDisplayer() relies on that sorting: it takes the first displayer with an ad and
 * compares nothing itself.
 */
#include "framework/monetization/ads/formats/ads_controller.h"

#include "framework/monetization/ads/ads.h"

namespace zemko {

void AdsController::AddDisplayer(AdsDisplayer& displayer) {
    // A second registration would run each handler twice per event and list the displayer twice.
    if (std::ranges::count(displayers, &displayer) > 0)
        return;
    const auto follow = [&](auto& event, auto handler) {
        // The handler is a pointer to a virtual method, so the subclass's override runs.
        // bind_front copies its arguments, hence std::ref for the displayer; what the event itself
        // carries, such as code and message, follows it.
        event.Add(this, std::bind_front(handler, this, std::ref(displayer)));
    };
    follow(displayer.onAdsLoaded, &AdsController::OnAdsLoaded);
    follow(displayer.onAdsLoadFailed, &AdsController::OnAdsLoadFailed);
    follow(displayer.onAdsShow, &AdsController::OnAdsShow);
    follow(displayer.onAdsShowFailed, &AdsController::OnAdsShowFailed);
    follow(displayer.onAdsShowCompleted, &AdsController::OnAdsShowComplete);
    follow(displayer.onAdsClicked, &AdsController::OnAdsClicked);
    follow(displayer.onAdsCancel, &AdsController::OnAdsCancel);

    const auto order = [](const AdsDisplayer* other) { return other->Config.order; };
    // With upper_bound a tie goes to the displayer added first: a new order 2 put into 1, 2, 3
    // lands between 2 and 3. The order is read at this moment only, so a later change to it would
    // not move the displayer.
    displayers.insert(std::ranges::upper_bound(displayers, order(&displayer), {}, order),
                      &displayer);
}

AdsDisplayer* AdsController::AvailableDisplayer() const {
    const auto found = std::ranges::find_if(displayers, &AdsDisplayer::Available);
    return found == displayers.end() ? nullptr : *found;
}

void AdsController::OnAdsLoaded(AdsDisplayer& displayer) {
    Ads::Notify(displayer.Type);
}

} // namespace zemko
