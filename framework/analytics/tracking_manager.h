/*
 * Gives the game static calls for reporting events, all working on the one instance behind Ins().
 * Init() fills the vendor lists from the settings, and SendEvent() reads them to decide who
 * receives an event. The default parameters and the level fields are shared state that callers set
 * ahead of the events. Ad revenue also has an event of its own, to which other code can subscribe
 * without being a vendor.
 */
#pragma once

#include "framework/analytics/tracking_event.h"
#include "framework/core/singleton.h"

#include <map>

namespace zemko {

// Declared only, as this header needs no more than a pointer to it. Code that reads its fields
// needs the full definition.
struct TrackingConfig;

/// Revenue that the attribution service should hear of.
struct AdRevenue {
    enum Mediation { Max, IronSource, Admob };

    // Has no default, unlike the amount below, so whoever fills in a record must set it.
    Mediation mediation;
    QString source;
    double value = 0;
    QString currency;
    QString adFormat;
};

/// The analytics hub: everything reports here, and the settings decide which vendors hear of it.
/// Events sent before Init() are dropped.
class TrackingManager : public Trackable, public SingletonMono<TrackingManager> {
public:
    /// Lets the settings name a vendor class. Call it before Init().
    static void RegisterVendor(const QString& className,
                               std::function<std::shared_ptr<TrackingVendor>()> factory);

    /// Creates and starts the vendors of the settings. Only the first call counts.
    static void Init();

    // The event must not be null, since its name and contents are read without a check. It may
    // gain default parameters on the way, so an event object that is sent again still carries
    // those of the first time.
    static void SendEvent(const TrackingEventPtr& event);
    // Builds the event from alternating keys and values and passes it to the overload above:
    // {"step", 2} becomes one parameter, "step" with the value 2.
    static void SendEvent(const QString& eventName, const TrackingItems& items = {});

    /// Added to every event that lacks the key. Throws for a missing value.
    static void SetDefaultEventParameters(const QString& key, const TrackingValue& value);

    // Passes the id to the default vendors. A vendor that is enabled but serves custom routes
    // alone does not get it.
    static void OnUserLogin(const QString& authId);

    /// The level being played, which the revenue and purchase events carry. Times are real seconds.
    static int& Level() { return Ins().level; }
    // Returned by reference, as are the level and the times, so a caller sets it by assignment and
    // the value stays until the next one.
    static QString& LevelMode() { return Ins().levelMode; }
    static float& LevelPlayTime() { return Ins().levelPlayTime; }
    static float& LevelStartTime() { return Ins().levelStartTime; }

    // Start-up, sign-in and navigation
    static void OnBootStep(int step);
    static void OnFirstLoginDay();
    // The sign-in step reports this after its pause, when it found no current user, and just
    // before it asks for a sign-in.
    static void OnAuthRequired();
    // The sign-in step reports this before it calls OnUserLogin(), so vendors hear of the success
    // before they are given the user's id through that call.
    static void OnAuthSuccess();
    // The sign-in step reports this when it turns away a saved user whose password account has no
    // verified e-mail address.
    static void OnAuthFailed();
    static void OnEnterView(const QString& view);
    static void OnOpenPopup(const QString& name);
    // The last boot step connects this to the buttons, and leaves out those of the category
    // "General".
    static void OnButtonClick(const QString& category, const QString& name);

    // Tutorials and currencies
    static void OnTutorialBegin(const QString& trackingId);
    static void OnTutorialStepCompleted(const QString& trackingId, int step);
    static void OnTutorialCompleted(const QString& trackingId);
    static void OnTutorialSkipped(const QString& trackingId);
    static void OnEarnCurrency(qint64 value, const QString& currency, const QString& source);
    static void OnSpendCurrency(qint64 value, const QString& currency, const QString& itemName);

    // Levels and matches
    static void OnLevelStart(int level, const QString& levelMode, int attemptNum,
                             std::optional<int> score = {});
    static void OnLevelEnd(int level, const QString& levelMode, int attemptNum, int score,
                           bool success);
    static void OnLevelFail(int level, const QString& levelMode, int attemptNum,
                            std::optional<int> score = {});
    static void OnLevelRestart(int level, const QString& levelMode, int attemptNum,
                               std::optional<int> score = {});
    static void OnMatchFinished();

    // Ads. `action` is the text that the caller of the ad gave
    static void OnAppOpenAdShow();
    static void OnAppOpenAdNoFill(const QString& network, const QString& placement);
    static void OnInterstitialShow(const QString& network, const QString& placement,
                                   const QString& action);
    // The type of the third argument picks the overload: text is an action, an int is a show
    // count.
    static void OnInterstitialShow(const QString& network, const QString& placement, int showCount);
    static void OnInterstitialLoad(const QString& network, const QString& placement);
    static void OnInterstitialClick(const QString& network, const QString& placement);
    static void OnInterstitialLoadFailed(const QString& network, const QString& placement);
    static void OnInterstitialNoFill();
    static void OnBannerShow(const QString& network, const QString& placement);
    static void OnBannerLoad(const QString& network, const QString& placement);
    static void OnBannerLoadFailed(const QString& network, const QString& placement);
    static void OnBannerNoFill();
    static void OnRewardAdsLoad(const QString& network, const QString& placement);
    static void OnRewardAdsLoadFailed(const QString& network, const QString& placement);
    static void OnRewardAdsClick(const QString& network, const QString& placement,
                                 const QString& action);
    static void OnRewardAdsShow(const QString& network, const QString& placement,
                                const QString& action);
    static void OnRewardAdsShow(const QString& network, const QString& placement, int showCount);
    static void OnRewardAdsComplete(const QString& network, const QString& placement,
                                    const QString& action);
    static void OnRewardAdsCanceled(const QString& network, const QString& placement,
                                    const QString& action);
    static void OnRewardAdsNoFill();
    static void OnRewardInterShow(const QString& network, const QString& placement,
                                  const QString& action);
    static void OnRewardInterShowComplete(const QString& network, const QString& placement);
    static void OnRewardInterCancel(const QString& network, const QString& placement,
                                    const QString& action);
    static void OnRewardInterNoFill();
    static void OnNativeShow();
    static void OnNativeLoadFailed(const QString& network, const QString& placement);
    static void OnNativeNoFill();

    // Ad revenue and purchases
    static void OnAdsImpress(const QString& network, const QString& medium, const QString& source,
                             const QString& adUnitName, const QString& adFormat,
                             const QString& currency, double value);
    static void OnAdRevenueSdk(const QString& adFormat, const QString& currency, double value);
    static void OnAdmobAdRevenue(const AdsValue& paid);
    static void OnAdRevenueSdkError(const QString& adFormat, const QString& currency, double value);
    static void OnIAPPurchaseStart(const QString& productId);
    static void OnIAPPurchaseFailed(const QString& productId);
    static void OnIAPPurchased(Decimal price, const QString& currency, int quantity,
                               const QString& productId, const QString& transactionId);
    static void OnFirstIAPPurchased();

    // Belongs to the instance, so listeners subscribe through Ins().adRevenueEarned. They get a
    // reference to the record and should copy what they want to keep after the call.
    Event<const AdRevenue&> adRevenueEarned;

private:
    using Vendors = std::vector<std::shared_ptr<TrackingVendor>>;

    // Needs trackingConfig to be set. It adds to the lists without clearing them, so a second run
    // would double the vendors.
    void CreateVendors();
    // A coroutine: it suspends while the service initializes and while it checks the consents.
    // Init() does not await it.
    Task<> StartEngineAnalytics();
    // Tells the default vendors that the program is ending, each call in its own guard.
    void OnApplicationQuit();

    // All the vendors that were created, in the order of the settings. Init() starts them from
    // this list, so each is started once however many routes it is on.
    Vendors vendors;
    // The part of `vendors` marked as default, sharing the same objects. It receives the events
    // that have no route of their own.
    Vendors defaults;
    // Event name to the vendors that receive it in place of the defaults. A name that is present
    // with an empty list silences that event.
    std::map<QString, Vendors> customVendors;
    // Copied into events as they are sent, so a change affects later events and not those already
    // sent.
    TrackingParameters defaultEventParameters;
    // Null until Init() runs, which is how SendEvent() knows to drop an event. It points into the
    // settings object and is not owned, so that object must stay alive as long as the hub is used.
    const TrackingConfig* trackingConfig = nullptr;

    // These four start as the first level in "Normal" mode with no time played, until the game
    // assigns its own values.
    int level = 1;
    QString levelMode = "Normal";
    float levelPlayTime = 0;
    float levelStartTime = 0;
};

} // namespace zemko
