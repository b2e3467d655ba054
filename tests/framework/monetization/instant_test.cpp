/*
 * Runs the instant-games plugin and its store against a fake hosting page. Calls go out through
 * the page's JS methods, which the fake records in `calls`, and answers come back as named
 * messages sent to the plugin's object through PlatformClasses. The fixture provides the page and
 * initializes the plugin; a test that sells things then starts the store through StartStore, which
 * fills in the listener. Answers need frames to arrive, so tests pass frames or await a task
 * before they check results.
 */
#include "framework/monetization/instant/fbig_store.h"
#include "platform/ports/device/platform_classes.h"
#include "platform/ports/instant/instant_games_page.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace zemko::test {
namespace {

using namespace testing;

/// A hosting page that answers as the instant-games page does, in the next frame.
class FakePage : public InstantGamesPage {
public:
    // Not recorded in `calls`, so the first entry there comes from what the test itself sets off.
    void InitializeJS() override { Send("Initialized"); }
    void GraphJS(const QString& query) override { calls << "graph " + query; }
    void RetrieveProductsJS(const QString& products) override {
        calls << "products " + products;
        Send("RetrieveProducts", catalogue);
    }
    void PurchaseProductJS(const QString& product) override {
        calls << "buy " + product;
        // The product id picks the outcome: "declined" fails, and other ids succeed with values
        // built from the id, so "gems" yields token-gems and signed-gems. The one arg call fills
        // all three %1 marks.
        if (product == "declined")
            Send("PurchaseFailed", "USER_INPUT");
        else
            Send("PurchaseSuccess", QString(R"({"productID": "%1", "purchaseToken": "token-%1",
                                                "signedRequest": "signed-%1"})")
                                        .arg(product));
    }
    void ConsumePurchaseJS(const QString& token) override {
        calls << "consume " + token;
        Send("ConsumeSuccess");
    }
    void LoadBannerJS(const QString& id) override { calls << "banner " + id; }
    void HideBannerJS() override { calls << "hide banner"; }
    void LoadInterstitialJS(const QString& id) override {
        calls << "load interstitial " + id;
        Send("OnInterstitialAdLoaded");
    }
    void ShowInterstitialJS() override {
        calls << "show interstitial";
        Send("OnInterstitialAdShowSucceeded");
    }
    void LoadRewardedAdJS(const QString& id) override {
        calls << "load rewarded " + id;
        // Rewarded ads answer with a failure, which gives the ads test a failing path beside the
        // two interstitial successes.
        Send("OnRewardedAdLoadFailed");
    }
    void ShowRewardedAdJS() override { calls << "show rewarded"; }
    void LoadRewardInterJS(const QString& id) override { calls << "load reward inter " + id; }
    void ShowRewardInterJS() override { calls << "show reward inter"; }

    // Static, so that a test can also send messages the fake would not produce by itself, as the
    // graph test does.
    static void Send(const QString& message, const QString& argument = {}) {
        PlatformClasses::Ins().SendMessage(FBInstantObject::kName, message, argument);
    }

    QStringList calls;
    // Parsed as the answer to a product request, so a test has to replace it before it starts the
    // store.
    QString catalogue = R"({"catalog": [], "purchases": []})";
};

class Listener : public IStoreListener {
public:
    // Both pointers are borrowed from the store and stay null until initialization succeeds.
    void OnInitialized(IStoreController& store, const StoreExtensions& extensions) override {
        controller = &store;
        history = extensions.transactionHistory;
    }
    void OnInitializeFailed(InitializationFailureReason, const QString&) override {}
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
        events << "bought " + purchase.purchasedProduct.definition.id + " " +
                      purchase.purchasedProduct.transactionID;
        // Complete reports the goods as delivered. In the sales test the token of the consumable
        // is consumed after this answer.
        return PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const StoreProduct& product,
                          const PurchaseFailureDescription& failure) override {
        events << "failed " + product.definition.id + " " + EnumName(failure.reason);
    }

    IStoreController* controller = nullptr;
    ITransactionHistoryExtensions* history = nullptr;
    QStringList events;
};

class InstantTest : public EngineTest {
protected:
    void OnRuntimeStarted() override {
        page = std::make_shared<FakePage>();
        // The page has to be provided before Initialize, which calls it, and the frames let its
        // "Initialized" answer arrive.
        Runtime::Current().Provide<InstantGamesPage>(page);
        FBInstantPlugin::Initialize();
        Frames(2);
    }

    IStoreController& StartStore(std::vector<ProductDefinition> products) {
        FBIGPurchasingModule::Instance().Configure();
        StoreConfiguration configuration;
        configuration.products = std::move(products);
        Purchasing::Ins().Initialize(listener, configuration);
        // OnInitialized sets `listener.controller` during these frames; the return below
        // dereferences it, so it must not come earlier.
        Frames(2);
        return *listener.controller;
    }

    std::shared_ptr<FakePage> page;
    Listener listener;
    LogCapture log;
};

TEST_F(InstantTest, ThePageSellsConsumesAndDescribesItsCatalogue) {
    // Gems has two open purchases and the later entry wins, hence the transaction id "newer"
    // below. The purchase of the pass is already consumed, so that product ends up without a
    // receipt.
    page->catalogue = R"({"catalog": [
        {"productID": "gems", "title": "Gems", "price": "$0.99", "priceAmount": 0.99,
         "priceCurrencyCode": "USD"},
        {"productID": "pass", "title": "Pass", "price": "$4.99", "priceAmount": 4.99}],
        "purchases": [
        {"productID": "gems", "purchaseToken": "old", "signedRequest": "s1"},
        {"productID": "gems", "purchaseToken": "newer", "signedRequest": "s2"},
        {"productID": "pass", "purchaseToken": "used", "isConsumed": true}]})";
    // The plugin was already initialized in OnRuntimeStarted. After this second call each purchase
    // below must still raise a single event.
    FBInstantPlugin::Initialize();
    IStoreController& store = StartStore({{"gems", "gems", ProductType::Consumable},
                                          {"pass", "pass", ProductType::NonConsumable},
                                          {"declined", "declined", ProductType::Consumable}});
    const std::vector<StoreProduct> products = store.Products();
    // Three products are configured, but "declined" is not in the page's catalogue and is left
    // out.
    ASSERT_THAT(products, SizeIs(2));
    EXPECT_EQ(products[0].metadata.localizedPriceString, "$0.99");
    EXPECT_EQ(products[0].metadata.isoCurrencyCode, "USD");
    EXPECT_EQ(products[0].transactionID, "newer");
    EXPECT_FALSE(products[1].HasReceipt());
    EXPECT_EQ(listener.history->GetLastStoreSpecificPurchaseErrorCode(), "33");
    // There is no failure to describe before a purchase has failed.
    EXPECT_FALSE(listener.history->GetLastPurchaseFailureDescription());

    // One purchase waits at a time.
    for (const StoreProduct& product :
         {products[0], products[1], StoreProduct{.definition = {"declined", "declined"}}}) {
        store.InitiatePurchase(product);
        Frames(2);
    }
    // The listener gets USER_INPUT translated into a failure reason, while the log checked below
    // keeps the page's own word.
    EXPECT_THAT(listener.events, ElementsAre("bought gems token-gems", "bought pass token-pass",
                                             "failed declined PurchasingUnavailable"));
    // Only the consumable is consumed, and the proof of purchase never reaches the log.
    EXPECT_THAT(page->calls.filter("consume"), ElementsAre("consume token-gems"));
    // The product request is a JSON array built from the configured definitions, starting with the
    // first one.
    EXPECT_TRUE(page->calls[0].startsWith("products [{\"id\":\"gems\""));
    EXPECT_FALSE(log.Contains("token-gems") || log.Contains("signed-"));
    EXPECT_TRUE(log.Contains("FBInstantObject - PurchaseFailed - USER_INPUT"));
}

TEST_F(InstantTest, AdsRaiseTheirEventsWhenThePageAnswers) {
    QStringList raised;
    Trackable owner;
    auto& events = FBInstantPlugin::Events();
    events.OnInterstitialAdReadyEvent.Add(&owner, [&] { raised << "ready"; });
    events.OnInterstitialAdShowSucceededEvent.Add(&owner, [&] { raised << "shown"; });
    events.OnRewardedAdLoadFailedEvent.Add(&owner, [&] { raised << "rewarded failed"; });
    // The three calls are made without a frame between them, and the events have to come in the
    // order of the calls.
    FBInstantPlugin::LoadInterstitial("inter-1");
    FBInstantPlugin::ShowInterstitial();
    FBInstantPlugin::LoadRewardAd("rewarded-1");
    Frames(2);
    EXPECT_THAT(raised, ElementsAre("ready", "shown", "rewarded failed"));
    EXPECT_TRUE(log.Contains("FBInstantObject - OnInterstitialAdLoaded"));
}

TEST_F(InstantTest, GraphAnswersReachTheirQueryOnly) {
    // The request goes out during this call, before anything is awaited, so the answers sent below
    // already find a waiting query.
    const Task<std::optional<FBIGProfileData>> profile = FBInstantPlugin::GetMyProfile();
    const QString query = "/me?fields=id,name,picture.width(128).height(128)";
    EXPECT_EQ(page->calls.back(), "graph " + query);
    // An answer has the form query|json. One for another query and one without a bar must both
    // leave the profile waiting.
    FakePage::Send("OnGraphCallbackDone", "/other|{}");
    FakePage::Send("OnGraphCallbackDone", "no bar at all");
    // The name contains a bar of its own, so the text may be split only at the first one; a split
    // at the last would cut the JSON apart.
    FakePage::Send("OnGraphCallbackDone",
                   query +
                       R"(|{"id": "7", "name": "Ann | Bo", "picture": {"data": {"width": 128}}})");
    const auto answered = Await(profile);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->name, "Ann | Bo");
    EXPECT_EQ(answered->picture.data.width, 128);

    // The same query can be asked again once it is answered. An error ends it with an empty
    // optional and its text goes to the error log.
    const Task<std::optional<FBIGProfileData>> failed = FBInstantPlugin::GetMyProfile();
    FakePage::Send("OnGraphCallbackError", query + "|Not signed in");
    EXPECT_FALSE(Await(failed));
    EXPECT_TRUE(log.Errors().join(QChar(10)).contains("Not signed in"));
}

} // namespace
} // namespace zemko::test
