/*
 * Picks the offer for a user without credit and opens it, if the scene has a layout for it.
 */
#include "app/common/dialogs/credit_offer.h"

#include "app/backend/manager/game_manager.h"
#include "framework/ui/screens/base_popup.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/scene/stage.h"

namespace vela::CreditOffer {
namespace {

constexpr auto kRewarded = "EarnReward";

} // namespace

// With a maximum of 3 ads, a count of 2 still gives the rewarded popup, and a count of 3 gives the
// subscription.
QString PopupName() {
    const GameManager& game = GameManager::Ins();
    return game.CoundAds < game.MaxCountAds ? kRewarded : "Subscription";
}

bool Show(std::function<void()> retry) {
    const QString popup = PopupName();
    // A layout may be registered under the bare name or with "Popup" added; either will do.
    if (!Stage::Ins().HasLayout(popup) && !Stage::Ins().HasLayout(popup + "Popup"))
        return false;
    // The subscription takes no retry, so `retry` is dropped on this path.
    if (popup != kRewarded) {
        GameManager::Ins().ShowSubscription();
        return true;
    }
    // One offer at a time, as the popup's own Show() keeps it.
    if (Popups::Ins().FindOpen(kRewarded))
        return true;
    const bool rewarded = popup == kRewarded && retry;
    BasePopup::ShowWithParamsAndMethod(popup, PopupShowMethod::NO_QUEUE,
                                       rewarded ? ScreenParams{std::move(retry)} : ScreenParams{});
    return true;
}

} // namespace vela::CreditOffer
