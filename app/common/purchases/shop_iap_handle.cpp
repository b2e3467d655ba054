#include "app/common/purchases/shop_iap_handle.h"

#include "app/backend/manager/game_broker.h"
#include "app/common/loading/loading_popup.h"

namespace vela {

void ShopIAPHandle::Begin(const QString& scope) {
    LoadingPopup::Show();
    GameBroker::Notify({scope});
}

void ShopIAPHandle::End(const QString& scope) {
    // The popup has no way out, so it must go even when a handler throws.
    Guarded([&] { GameBroker::Notify({scope}); });
    LoadingPopup::Dismiss();
}

} // namespace vela
