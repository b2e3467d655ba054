/*
 * Makes two purchases through the store's test sheet, cancelling the first and confirming the
 * second, and checks the loading popup and the broker events for both.
 */
#include "app/backend/manager/game_broker.h"
#include "app/common/loading/loading_popup.h"
#include "framework/monetization/purchases/iap_manager.h"
#include "tests/support/journey/journey.h"

namespace vela::test {
namespace {

using PurchaseJourney = Journey;

TEST_F(PurchaseJourney, TheAppWaitsForTheStoreAndHearsHowEachPurchaseEnded) {
    WaitForMain();
    QStringList heard;
    // Destroyed before the list above, which the handlers hold by reference.
    const Trackable listener;
    for (const QString scope : {"PurchaseBegin", "PurchaseFailed", "PurchaseCompleted"})
        GameBroker::Subscribe(
            scope, Owner(&listener), [&heard, scope](auto&) { heard << scope; }, false);

    for (const QString button : {"cancelButton", "buyButton"}) {
        IAPManager::Ins().DoPurchase("com.qxrt.velaai.month");
        EXPECT_NE(LoadingPopup::Ins(), nullptr);
        Click("TestPurchaseSheet/" + button);
        // Otherwise the next round's check for a popup could pass on this one's leftover.
        ASSERT_TRUE(Eventually([] { return !LoadingPopup::Ins(); }));
    }
    // Order counts: the cancelled round gives the first pair, the bought one the second.
    EXPECT_THAT(heard, testing::ElementsAre("PurchaseBegin", "PurchaseFailed", "PurchaseBegin",
                                            "PurchaseCompleted"));
}

} // namespace
} // namespace vela::test
