/*
 * Reports game events that may trigger an offer, shows the offer that comes back, and words each
 * purchase event for the page. FinishVoyage and EnterHarbour only send an action or a location;
 * the answer arrives separately in OnIAPTrigger with a package id. The log keeps just one line, so
 * each event replaces the one before.
 */
#include "examples/gallery/pages/offers/offers_demo.h"

#include "framework/data/hub/core_handler.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/ui/screens/base_popup.h"
#include "platform/engine/scene/property.h"

namespace vela {

using namespace zemko;

namespace {

// The same id as QuestsDemo::kFinishVoyage, so both pages report the same action.
constexpr int kFinishVoyage = 8190;
constexpr int kHarbour = 8191;

} // namespace

void DemoPurchaseLog::OnPurchaseBegin() {
    Show(qtTrId("TXT_GALLERY_STORE_WAITING"));
}

void DemoPurchaseLog::OnPurchaseCompleted(const StoreProduct& product, const PurchaseEventArgs&) {
    Show(qtTrId("TXT_GALLERY_STORE_BOUGHT").arg(product.metadata.localizedTitle));
}

void DemoPurchaseLog::OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason reason) {
    Show(qtTrId("TXT_GALLERY_STORE_FAILED").arg(EnumName(reason)));
}

void DemoPurchaseLog::OnRestorePurchaseSuccess(int count) {
    Show(qtTrId("TXT_GALLERY_STORE_RESTORED").arg(count));
}

void DemoPurchaseLog::OnRestorePurchaseFailed() {
    Show(qtTrId("TXT_GALLERY_STORE_NOT_RESTORED"));
}

void DemoPurchaseLog::Show(const QString& line) {
    SetProperty(this, text, line, &DemoPurchaseLog::textChanged);
}

void OfferTriggerDemo::FinishVoyage() {
    Guarded([] { CoreHandler::DoAction({kFinishVoyage}, 1); });
}

void OfferTriggerDemo::EnterHarbour() {
    Guarded([] { CoreHandler::EnterLocation(kHarbour); });
}

void OfferTriggerDemo::OnIAPTrigger(IAPPackageId packageId) {
    UserStore::Ins().FindAndActive(packageId);
    // The property is set by name and only after Show returns, so the popup must cope with the id
    // arriving late.
    BasePopup::Show("DemoOffer")->setProperty("packageId", packageId.id);
}

} // namespace vela
