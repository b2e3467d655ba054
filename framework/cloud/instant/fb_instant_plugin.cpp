/*
 * Links the app to the page that hosts it, with requests going out through Page() and answers
 * coming back as named messages. A request parks its handler in State before it calls the page,
 * and FBInstantObject::Receive later picks that handler or an ad event by the message's name.
 * Initialize() has to run before the requests, because it makes the object that subscribes to the
 * messages. A graph handler is used once and removed, while the product and purchase handlers stay
 * set until the next request replaces them.
 */
#include "framework/cloud/instant/fb_instant_plugin.h"

#include "platform/engine/scene/stage.h"
#include "platform/ports/device/platform_classes.h"
#include "platform/ports/instant/instant_games_page.h"

namespace zemko {
namespace {

constexpr auto kLogPrefix = "FBInstantObject - ";
constexpr auto kProfileQuery = "/me?fields=id,name,picture.width(128).height(128)";

struct State : Service<State> {
    // Turns null by itself if the object is destroyed, and Initialize() would then make a new one.
    QPointer<FBInstantObject> fBInstantObject;
    Purchasing* store = nullptr;
    FBInstantPlugin::ProductsHandler onProductsRetrieved;
    FBInstantPlugin::PurchaseHandler onPurchaseSuccess;
    std::function<void()> onPurchaseFailed;
    // Keyed by the exact query text, which the page has to send back unchanged for the answer to
    // find its handler.
    std::map<QString, FBInstantPlugin::GraphHandler> graphCallbacks;
    FBInstantPlugin::AdEvents events;
};

InstantGamesPage& Page() {
    return InstantGamesPage::Ins();
}

void LogMessage(const QString& text) {
    Log::Info(kLogPrefix + text);
}

/// The page sends the query and the answer joined by a bar; the answer may hold bars of its own.
std::optional<std::pair<QString, QString>> SplitGraphAnswer(const QString& argument) {
    // Splits at the first bar only: "/me|a|b" gives the query "/me" and the answer "a|b". A query
    // must therefore hold no bar itself. With nothing after the bar, the answer is an empty
    // string, not a missing one.
    const qsizetype bar = argument.indexOf('|');
    if (bar < 0)
        return std::nullopt;
    return std::pair(argument.left(bar), argument.mid(bar + 1));
}

void AnswerGraph(const QString& argument, bool failed) {
    const auto parts = SplitGraphAnswer(argument);
    if (!parts) {
        Log::Warning(kLogPrefix + QString("A graph answer without its query was dropped"));
        return;
    }
    auto& waiting = State::Ins().graphCallbacks;
    const auto found = waiting.find(parts->first);
    // Nobody waits for this query, for instance because it was already answered, so the answer is
    // dropped.
    if (found == waiting.end())
        return;
    // The handler is taken out and its entry erased before it runs. It may then send the same
    // query again from inside, and the new entry is not erased along with the old one.
    const FBInstantPlugin::GraphHandler handler = std::move(found->second);
    waiting.erase(found);
    // Fills just one of the two arguments, so a handler that finds no error may read the answer
    // without a check.
    if (failed)
        handler(std::nullopt, parts->second);
    else
        handler(parts->second, std::nullopt);
}

// Turns malformed JSON into an empty result and a log line, so that a bad message does not throw
// through Receive().
template <class T>
std::optional<T> Parse(const QString& json) {
    try {
        return Json::Deserialize<T>(json.toUtf8());
    } catch (const Json::ParseError& error) {
        Log::Error(kLogPrefix + QString("A message that is no JSON: ") + error.what());
        return std::nullopt;
    }
}

using AdEvent = Event<> FBInstantPlugin::AdEvents::*;

// Maps page messages to members of AdEvents rather than to event objects, so Receive() can apply
// them to the instance in State. OnCreate() subscribes to these same names, so a new ad message
// needs only its event and a row here. Note that a "Loaded" message raises a "Ready" event.
const std::map<QString, AdEvent>& AdMessages() {
    using E = FBInstantPlugin::AdEvents;
    static const std::map<QString, AdEvent> messages{
        {"OnInterstitialAdLoaded", &E::OnInterstitialAdReadyEvent},
        {"OnInterstitialAdLoadFailed", &E::OnInterstitialAdLoadFailedEvent},
        {"OnInterstitialAdShowSucceeded", &E::OnInterstitialAdShowSucceededEvent},
        {"OnInterstitialAdShowFailed", &E::OnInterstitialAdShowFailedEvent},
        {"OnRewardedAdLoaded", &E::OnRewardedAdReadyEvent},
        {"OnRewardedAdLoadFailed", &E::OnRewardedAdLoadFailedEvent},
        {"OnRewardedAdShowSucceeded", &E::OnRewardedAdShowSucceededEvent},
        {"OnRewardedAdShowFailed", &E::OnRewardedAdShowFailedEvent},
        {"OnRewardInterLoaded", &E::OnRewardInterReadyEvent},
        {"OnRewardInterLoadFailed", &E::OnRewardInterLoadFailedEvent},
        {"OnRewardInterShowSucceeded", &E::OnRewardInterShowSucceededEvent},
        {"OnRewardInterShowFailed", &E::OnRewardInterShowFailedEvent},
    };
    return messages;
}

// The messages outside the ad table. A name has to be both here, to be subscribed to, and in a
// branch of Receive(), or it ends in the unknown-message warning.
const QStringList kOtherMessages{"Initialized",    "OnGraphCallbackDone", "OnGraphCallbackError",
                                 "OnBannerShowed", "RetrieveProducts",    "PurchaseSuccess",
                                 "PurchaseFailed", "ConsumeSuccess",      "ConsumeFailed"};

} // namespace

void FBInstantObject::OnCreate() {
    QStringList names = kOtherMessages;
    for (const auto& [name, event] : AdMessages())
        names.append(name);
    for (const QString& name : names) {
        // The name is captured by value, since the handler runs long after the loop and its list
        // are gone.
        PlatformClasses::Ins()
            .Message(kName, name)
            .Add(this, [this, name](const QString& argument) { Receive(name, argument); });
    }
}

void FBInstantObject::Receive(const QString& message, const QString& argument) {
    State& state = State::Ins();
    // Ad messages are looked up first, and their argument is ignored.
    if (const auto ad = AdMessages().find(message); ad != AdMessages().end()) {
        LogMessage(message);
        (state.events.*(ad->second))();
    } else if (message == "Initialized" || message == "OnBannerShowed" ||
               message == "ConsumeSuccess") {
        LogMessage(message);
    } else if (message == "OnGraphCallbackDone" || message == "OnGraphCallbackError") {
        AnswerGraph(argument, message == "OnGraphCallbackError");
    } else if (message == "RetrieveProducts") {
        const auto answer = Parse<RetrieveProductObject>(argument);
        // The handler runs only when the answer could be parsed. It stays set, so a later message
        // of this kind calls it again.
        if (answer && state.onProductsRetrieved)
            state.onProductsRetrieved(answer->catalog, answer->purchases);
    } else if (message == "PurchaseSuccess") {
        // Logs the name without the argument, which carries the purchase token and the signed
        // request.
        LogMessage(message);
        const auto purchase = Parse<FBIGPurchase>(argument);
        if (purchase && state.onPurchaseSuccess)
            state.onPurchaseSuccess(*purchase);
    } else if (message == "PurchaseFailed") {
        LogMessage("PurchaseFailed - " + argument);
        if (state.onPurchaseFailed)
            state.onPurchaseFailed();
    } else if (message == "ConsumeFailed") {
        // Consuming has no handler, so its outcome reaches the log and nothing else.
        LogMessage("ConsumeFailed - " + argument);
    } else {
        Log::Warning(kLogPrefix + QString("Unknown message ") + message);
    }
}

namespace FBInstantPlugin {

void Initialize() {
    State& state = State::Ins();
    if (state.fBInstantObject)
        return;
    auto* receiver =
        Component::Create<FBInstantObject>(Stage::Ins().LayerItem(Stage::Layer::Managers));
    receiver->setObjectName(FBInstantObject::kName);
    state.fBInstantObject = receiver;
    // The page is started last, when the receiver for its messages already exists.
    Page().InitializeJS();
}

// Turns the callback of Graph() into a task: the lambda holds a copy of the deferred result and
// resolves the task awaited below. An answer that is no valid JSON also gives none, through
// Parse().
Task<std::optional<FBIGProfileData>> GetMyProfile() {
    Deferred<std::optional<FBIGProfileData>> profile;
    Graph(kProfileQuery, [profile](const auto& answer, const auto& error) {
        if (error) {
            Log::Error(kLogPrefix + *error);
            profile.Resolve(std::nullopt);
            return;
        }
        Log::Info(kLogPrefix + *answer);
        profile.Resolve(Parse<FBIGProfileData>(*answer));
    });
    co_return co_await profile.GetTask();
}

void Graph(const QString& query, GraphHandler onDone) {
    // Stored before the page is called, so that even an immediate answer finds its handler.
    State::Ins().graphCallbacks[query] = std::move(onDone);
    Page().GraphJS(query);
}

void RetrieveProducts(const QString& products, ProductsHandler onRetrieved) {
    Log::Info("FBInstantPlugin::RetrieveProducts " + products);
    State::Ins().onProductsRetrieved = std::move(onRetrieved);
    Page().RetrieveProductsJS(products);
}

void PurchaseProduct(const QString& productId, PurchaseHandler onSuccess,
                     std::function<void()> onFailed) {
    Log::Info("FBInstantPlugin::PurchaseProduct " + productId);
    // Both handlers are replaced together, so the outcome goes to the latest request.
    State::Ins().onPurchaseSuccess = std::move(onSuccess);
    State::Ins().onPurchaseFailed = std::move(onFailed);
    Page().PurchaseProductJS(productId);
}

void FinishTransaction(const QString& purchaseToken) {
    Log::Info("FBInstantPlugin::FinishTransaction");
    Page().ConsumePurchaseJS(purchaseToken);
}

void LoadBanner(const QString& adPlacementId) {
    Page().LoadBannerJS(adPlacementId);
}

void HideBanner() {
    Page().HideBannerJS();
}

void LoadInterstitial(const QString& adPlacementId) {
    Page().LoadInterstitialJS(adPlacementId);
}

// Takes no placement id, unlike the load. The outcome arrives through Events(), as success or
// failure of the show.
void ShowInterstitial() {
    Page().ShowInterstitialJS();
}

void LoadRewardAd(const QString& adPlacementId) {
    Page().LoadRewardedAdJS(adPlacementId);
}

void ShowRewardAd() {
    Page().ShowRewardedAdJS();
}

void LoadRewardInterAd(const QString& adPlacementId) {
    Page().LoadRewardInterJS(adPlacementId);
}

void ShowRewardInterAd() {
    Page().ShowRewardInterJS();
}

// Returns a reference to the pointer, so that the store can enter itself here. It is null until
// then.
Purchasing*& Store() {
    return State::Ins().store;
}

AdEvents& Events() {
    return State::Ins().events;
}

} // namespace FBInstantPlugin
} // namespace zemko
