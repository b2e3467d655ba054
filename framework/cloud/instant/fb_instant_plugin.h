#pragma once

#include "platform/base/json.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/task.h"

namespace zemko {

class Purchasing;

struct FBIGPictureData {
    int height = 0;
    int width = 0;
    bool is_silhouette = false;
    QString url;
};
BOOST_DESCRIBE_STRUCT(FBIGPictureData, (), (height, width, is_silhouette, url))

struct FBIGPicture {
    FBIGPictureData data;
};
BOOST_DESCRIBE_STRUCT(FBIGPicture, (), (data))

struct FBIGProfileData {
    QString id;
    QString name;
    FBIGPicture picture;
};
BOOST_DESCRIBE_STRUCT(FBIGProfileData, (), (id, name, picture))

/// One product of the page's catalogue.
struct FBIGProduct {
    QString productID;
    QString title;
    QString description;
    QString imageURI;
    /// As shown to the user.
    QString price;
    double priceAmount = 0;
    QString priceCurrencyCode;
};
BOOST_DESCRIBE_STRUCT(FBIGProduct, (),
                      (productID, title, description, imageURI, price, priceAmount,
                       priceCurrencyCode))

struct PurchasePrice {
    QString amount;
    QString currency;
};
BOOST_DESCRIBE_STRUCT(PurchasePrice, (), (amount, currency))

/// One purchase. Its token and signed request prove it: never log them.
struct FBIGPurchase {
    QString developerPayload;
    bool isConsumed = false;
    QString paymentActionType;
    QString paymentID;
    QString productID;
    QString purchasePlatform;
    PurchasePrice purchasePrice;
    QString purchaseTime;
    QString purchaseToken;
    QString signedRequest;
};
BOOST_DESCRIBE_STRUCT(FBIGPurchase, (),
                      (developerPayload, isConsumed, paymentActionType, paymentID, productID,
                       purchasePlatform, purchasePrice, purchaseTime, purchaseToken, signedRequest))

struct RetrieveProductObject {
    std::vector<FBIGProduct> catalog;
    std::vector<FBIGPurchase> purchases;
};
BOOST_DESCRIBE_STRUCT(RetrieveProductObject, (), (catalog, purchases))

/// The bridge to the page that hosts the app as an instant game: page functions out, and the
/// page's messages to "FBInstantObject" back. One request of each kind waits at a time; a graph
/// query waits under its text, and a second one for the same text takes its place.
namespace FBInstantPlugin {

using ProductsHandler =
    std::function<void(const std::vector<FBIGProduct>&, const std::vector<FBIGPurchase>&)>;
using PurchaseHandler = std::function<void(const FBIGPurchase&)>;
using GraphHandler =
    std::function<void(const std::optional<QString>& answer, const std::optional<QString>& error)>;

/// Makes the receiver once; it lasts the whole run.
void Initialize();
/// None when the page reports an error, which is logged.
Task<std::optional<FBIGProfileData>> GetMyProfile();
void Graph(const QString& query, GraphHandler onDone);
void RetrieveProducts(const QString& products, ProductsHandler onRetrieved);
void PurchaseProduct(const QString& productId, PurchaseHandler onSuccess,
                     std::function<void()> onFailed);
/// Consumes the purchase on the page.
void FinishTransaction(const QString& purchaseToken);

void LoadBanner(const QString& adPlacementId);
void HideBanner();
void LoadInterstitial(const QString& adPlacementId);
void ShowInterstitial();
void LoadRewardAd(const QString& adPlacementId);
void ShowRewardAd();
void LoadRewardInterAd(const QString& adPlacementId);
void ShowRewardInterAd();

/// The store that sells through the page, once it has started.
Purchasing*& Store();

/// The ad events, each raised by the page's message of the same name.
struct AdEvents {
    Event<> OnInterstitialAdReadyEvent;
    Event<> OnInterstitialAdLoadFailedEvent;
    Event<> OnInterstitialAdShowSucceededEvent;
    Event<> OnInterstitialAdShowFailedEvent;
    Event<> OnRewardedAdReadyEvent;
    Event<> OnRewardedAdLoadFailedEvent;
    Event<> OnRewardedAdShowSucceededEvent;
    Event<> OnRewardedAdShowFailedEvent;
    Event<> OnRewardInterReadyEvent;
    Event<> OnRewardInterLoadFailedEvent;
    Event<> OnRewardInterShowSucceededEvent;
    Event<> OnRewardInterShowFailedEvent;
};
AdEvents& Events();

} // namespace FBInstantPlugin

/// Receives the page's messages and turns them into the bridge's callbacks and events.
class FBInstantObject : public Component {
    Q_OBJECT

public:
    static constexpr auto kName = "FBInstantObject";

    /// Handles one message by its name; an unknown name is logged.
    void Receive(const QString& message, const QString& argument);

protected:
    void OnCreate() override;
};

} // namespace zemko
