#pragma once

#include "platform/engine/runtime.h"

namespace zemko {

/// The web page that hosts the app as an instant game. The app calls its functions; the page
/// answers with messages to the receiver "FBInstantObject" through PlatformClasses::SendMessage().
/// Every argument is text. A phone build has no such page.
class InstantGamesPage : public Port<InstantGamesPage> {
public:
    virtual void InitializeJS() = 0;
    virtual void GraphJS(const QString& query) = 0;
    /// `products` is JSON of the product definitions.
    virtual void RetrieveProductsJS(const QString& products) = 0;
    virtual void PurchaseProductJS(const QString& product) = 0;
    virtual void ConsumePurchaseJS(const QString& purchaseToken) = 0;
    virtual void LoadBannerJS(const QString& adPlacementId) = 0;
    virtual void HideBannerJS() = 0;
    virtual void LoadInterstitialJS(const QString& adPlacementId) = 0;
    virtual void ShowInterstitialJS() = 0;
    virtual void LoadRewardedAdJS(const QString& adPlacementId) = 0;
    virtual void ShowRewardedAdJS() = 0;
    virtual void LoadRewardInterJS(const QString& adPlacementId) = 0;
    virtual void ShowRewardInterJS() = 0;
};

} // namespace zemko
