// The named events of TrackingManager, with their parameters in the order they are sent.

#include "framework/analytics/tracking_constants.h"
#include "framework/analytics/tracking_manager.h"
#include "platform/engine/storage/preferences.h"

#include <cmath>

namespace zemko {

using namespace TrackingConstants;

namespace {

/// One impression cannot earn more; a higher value is reported as an error.
constexpr double kMostPerImpression = 0.5;

// The new count is saved before it is returned, so a call moves the count on even when the caller
// then sends no event. Each key has a count of its own.
int CountUp(const QString& preferenceKey) {
    const int count = Preferences::Ins().GetInt(preferenceKey) + 1;
    Preferences::Ins().SetInt(preferenceKey, count);
    return count;
}

// Puts the count into the event's name: "x" with 3 gives "x_3", so each count makes a separate
// event name.
QString Numbered(const QString& name, int count) {
    return name + '_' + QString::number(count);
}

// Shared by OnLevelFail and OnLevelRestart, which differ only in the event name. The level and
// mode are stored for later revenue and purchase events. The start time is left alone, so after a
// restart the play time runs on unless OnLevelStart is called too.
void SendLevelSetback(const QString& name, int level, const QString& levelMode, int attemptNum,
                      std::optional<int> score) {
    TrackingManager::Level() = level;
    TrackingManager::LevelMode() = levelMode;
    TrackingManager::SendEvent(name, {kLevel, QString::number(level), kLevelMode, levelMode,
                                      kAttemptNum, attemptNum, kLevelScore, score});
}

} // namespace

void TrackingManager::OnBootStep(int step) {
    SendEvent(kBootStep, {kStep, step});
}

// Expects one call for each day played, since it counts calls and does not look at a date. The
// first call only moves the count on, calls 2 to 30 send the day, and from 31 on the count still
// grows but nothing is sent.
void TrackingManager::OnFirstLoginDay() {
    const int day = CountUp("zemkoscore_played_day");
    if (day >= 2 && day <= 30)
        SendEvent(kDayPlayed, {kDay, day});
}

void TrackingManager::OnAuthRequired() {
    SendEvent(kAuthRequired);
}

void TrackingManager::OnAuthSuccess() {
    SendEvent(kAuthSuccess);
}

void TrackingManager::OnAuthFailed() {
    SendEvent(kAuthFailed);
}

void TrackingManager::OnEnterView(const QString& view) {
    SendEvent(kEnterView, {kView, view});
}

void TrackingManager::OnOpenPopup(const QString& name) {
    SendEvent(kOpenPopup, {kPopup, name});
}

void TrackingManager::OnButtonClick(const QString& category, const QString& name) {
    SendEvent(kButtonClick, {kCategory, category, kName, name});
}

// Begin, step, complete and skip carry the id under the same key, which ties the events of one
// tutorial together. Nothing here checks their order, so the caller must report them as they
// happen.
void TrackingManager::OnTutorialBegin(const QString& trackingId) {
    SendEvent(kTutorialBegin, {kTutorialId, trackingId});
}

void TrackingManager::OnTutorialStepCompleted(const QString& trackingId, int step) {
    SendEvent(kTutorialCompleteStep, {kTutorialId, trackingId, kStep, step});
}

void TrackingManager::OnTutorialCompleted(const QString& trackingId) {
    SendEvent(kTutorialComplete, {kTutorialId, trackingId});
}

void TrackingManager::OnTutorialSkipped(const QString& trackingId) {
    SendEvent(kTutorialSkip, {kTutorialId, trackingId});
}

void TrackingManager::OnEarnCurrency(qint64 value, const QString& currency, const QString& source) {
    SendEvent(kEarnVirtualCurrency,
              {kValue, value, kVirtualCurrencyName, currency, kSource, source});
}

void TrackingManager::OnSpendCurrency(qint64 value, const QString& currency,
                                      const QString& itemName) {
    SendEvent(kSpendVirtualCurrency,
              {kValue, value, kVirtualCurrencyName, currency, kItemName, itemName});
}

// Must come before OnLevelEnd, which measures from the start time stored here. A second call
// starts the measure anew. The level and mode stay stored after the level ends, for the ad and
// purchase events that read them.
void TrackingManager::OnLevelStart(int level, const QString& levelMode, int attemptNum,
                                   std::optional<int> score) {
    Level() = level;
    LevelMode() = levelMode;
    LevelStartTime() = static_cast<float>(Clock::Ins().RealTime());
    SendEvent(kLevelStart,
              {kLevel, level, kLevelMode, levelMode, kAttemptNum, attemptNum, kLevelScore, score});
}

void TrackingManager::OnLevelEnd(int level, const QString& levelMode, int attemptNum, int score,
                                 bool success) {
    Level() = level;
    LevelMode() = levelMode;
    // The unrounded time stays in LevelPlayTime, and the event gets a whole number. From a start
    // at 100 to an end at 162.75 the time is 62.75 and 63 is sent. In the default rounding mode a
    // half goes to the even neighbour, so 62.5 is sent as 62.
    LevelPlayTime() = static_cast<float>(Clock::Ins().RealTime()) - LevelStartTime();
    const int playTime = static_cast<int>(std::nearbyint(LevelPlayTime()));
    // Both names go out with the same parameters whether the level was won or lost, so kSuccess
    // has to be read to tell the outcome.
    for (const char* name : {kLevelEnd, kLevelComplete}) {
        SendEvent(name, {kLevel, level, kLevelMode, levelMode, kAttemptNum, attemptNum, kPlayTime,
                         playTime, kLevelScore, score, kSuccess, success});
    }
}

void TrackingManager::OnLevelFail(int level, const QString& levelMode, int attemptNum,
                                  std::optional<int> score) {
    SendLevelSetback(kLevelFail, level, levelMode, attemptNum, score);
}

void TrackingManager::OnLevelRestart(int level, const QString& levelMode, int attemptNum,
                                     std::optional<int> score) {
    SendLevelSetback(kLevelRestart, level, levelMode, attemptNum, score);
}

// Each match is counted, but only the first 70 are sent: the 70th call sends 70, the 71st just
// saves 71.
void TrackingManager::OnMatchFinished() {
    if (const int count = CountUp("zemkoscore_match_count"); count <= 70)
        SendEvent(kMatchFinished, {kCount, count});
}

void TrackingManager::OnAppOpenAdShow() {
    SendEvent(kAppOpenAd);
}

// Passes plain parameters without CreateAds, unlike the interstitial and rewarded events that name
// a network, so no AdsType or AdsAction goes with it.
void TrackingManager::OnAppOpenAdNoFill(const QString& network, const QString& placement) {
    SendEvent(kAppOpenAdNoFill, {kAdNetwork, network, kPlacement, placement});
}

// The third argument picks the overload: a text is sent as the kAction parameter under a fixed
// event name, a number becomes part of the name instead.
void TrackingManager::OnInterstitialShow(const QString& network, const QString& placement,
                                         const QString& action) {
    SendEvent(TrackingAdsEvent::CreateAds(kInterstitial, AdsType::INTERSTITIAL, AdsAction::Show,
                                          network, placement, {kAction, action}));
}

// A showCount of 3 ends the event name in "_3". The number is not sent as a parameter, and there
// is no action.
void TrackingManager::OnInterstitialShow(const QString& network, const QString& placement,
                                         int showCount) {
    SendEvent(TrackingAdsEvent::CreateAds(Numbered(kInterstitial, showCount), AdsType::INTERSTITIAL,
                                          AdsAction::Show, network, placement));
}

void TrackingManager::OnInterstitialLoad(const QString& network, const QString& placement) {
    SendEvent(TrackingAdsEvent::CreateAds(kInterstitialLoad, AdsType::INTERSTITIAL,
                                          AdsAction::Loaded, network, placement));
}

void TrackingManager::OnInterstitialClick(const QString& network, const QString& placement) {
    SendEvent(TrackingAdsEvent::CreateAds(kInterstitialClick, AdsType::INTERSTITIAL,
                                          AdsAction::Click, network, placement));
}

void TrackingManager::OnInterstitialLoadFailed(const QString& network, const QString& placement) {
    SendEvent(TrackingAdsEvent::CreateAds(kInterstitialLoadFail, AdsType::INTERSTITIAL,
                                          AdsAction::LoadFailed, network, placement));
}

// Sends the name alone, as the no-fill events for banner, rewarded, rewarded interstitial and
// native ads do. Only the app open one names a network and placement.
void TrackingManager::OnInterstitialNoFill() {
    SendEvent(kInterstitialNoFill);
}

void TrackingManager::OnBannerShow(const QString& network, const QString& placement) {
    SendEvent(
        TrackingAdsEvent::CreateAds(kBanner, AdsType::BANNER, AdsAction::Show, network, placement));
}

void TrackingManager::OnBannerLoad(const QString& network, const QString& placement) {
    SendEvent(TrackingAdsEvent::CreateAds(kBannerLoad, AdsType::BANNER, AdsAction::Loaded, network,
                                          placement));
}

void TrackingManager::OnBannerLoadFailed(const QString& network, const QString& placement) {
    SendEvent(TrackingAdsEvent::CreateAds(kBannerLoadFail, AdsType::BANNER, AdsAction::LoadFailed,
                                          network, placement));
}

void TrackingManager::OnBannerNoFill() {
    SendEvent(kBannerNoFill);
}

void TrackingManager::OnRewardAdsLoad(const QString& network, const QString& placement) {
    SendEvent(TrackingAdsEvent::CreateAds(kRewardedLoad, AdsType::REWARDED, AdsAction::Loaded,
                                          network, placement));
}

void TrackingManager::OnRewardAdsLoadFailed(const QString& network, const QString& placement) {
    SendEvent(TrackingAdsEvent::CreateAds(kRewardedLoadFail, AdsType::REWARDED,
                                          AdsAction::LoadFailed, network, placement));
}

void TrackingManager::OnRewardAdsClick(const QString& network, const QString& placement,
                                       const QString& action) {
    SendEvent(TrackingAdsEvent::CreateAds(kRewardedClick, AdsType::REWARDED, AdsAction::Click,
                                          network, placement, {kAction, action}));
}

void TrackingManager::OnRewardAdsShow(const QString& network, const QString& placement,
                                      const QString& action) {
    SendEvent(TrackingAdsEvent::CreateAds(kRewarded, AdsType::REWARDED, AdsAction::Show, network,
                                          placement, {kAction, action}));
}

void TrackingManager::OnRewardAdsShow(const QString& network, const QString& placement,
                                      int showCount) {
    SendEvent(TrackingAdsEvent::CreateAds(Numbered(kRewarded, showCount), AdsType::REWARDED,
                                          AdsAction::Show, network, placement));
}

// A finished ad is recorded as RewardReceived, an abandoned one as Canceled in
// OnRewardAdsCanceled. Both carry the action text, as the show event does, so the outcomes can be
// compared for each action.
void TrackingManager::OnRewardAdsComplete(const QString& network, const QString& placement,
                                          const QString& action) {
    SendEvent(TrackingAdsEvent::CreateAds(kRewardedComplete, AdsType::REWARDED,
                                          AdsAction::RewardReceived, network, placement,
                                          {kAction, action}));
}

void TrackingManager::OnRewardAdsCanceled(const QString& network, const QString& placement,
                                          const QString& action) {
    SendEvent(TrackingAdsEvent::CreateAds(kRewardedCancel, AdsType::REWARDED, AdsAction::Canceled,
                                          network, placement, {kAction, action}));
}

void TrackingManager::OnRewardAdsNoFill() {
    SendEvent(kRewardedNoFill);
}

void TrackingManager::OnRewardInterShow(const QString& network, const QString& placement,
                                        const QString& action) {
    SendEvent(TrackingAdsEvent::CreateAds(kRewardInter, AdsType::RWD_INTER, AdsAction::Show,
                                          network, placement, {kAction, action}));
}

// Carries no action text, unlike the show and cancel events of this ad type, so its parameters are
// just the network and placement.
void TrackingManager::OnRewardInterShowComplete(const QString& network, const QString& placement) {
    SendEvent(TrackingAdsEvent::CreateAds(kRewardInterComplete, AdsType::RWD_INTER,
                                          AdsAction::RewardReceived, network, placement));
}

void TrackingManager::OnRewardInterCancel(const QString& network, const QString& placement,
                                          const QString& action) {
    SendEvent(TrackingAdsEvent::CreateAds(kRewardInterCancel, AdsType::RWD_INTER,
                                          AdsAction::Canceled, network, placement,
                                          {kAction, action}));
}

void TrackingManager::OnRewardInterNoFill() {
    SendEvent(kRewardInterNoFill);
}

void TrackingManager::OnNativeShow() {
    SendEvent(kNative);
}

void TrackingManager::OnNativeLoadFailed(const QString& network, const QString& placement) {
    SendEvent(kNativeLoadFailed, {kAdNetwork, network, kPlacement, placement});
}

void TrackingManager::OnNativeNoFill() {
    SendEvent(kNativeNoFill);
}

// One impression is reported up to three times: as its own event, as the common revenue event
// through OnAdRevenueSdk, and through adRevenueEarned. Adding up the values of both events would
// count it twice.
void TrackingManager::OnAdsImpress(const QString& network, const QString& medium,
                                   const QString& source, const QString& adUnitName,
                                   const QString& adFormat, const QString& currency, double value) {
    SendEvent(kAdsImpression,
              {kAdPlatform, network, kMedium, medium, kAdSource, source, kAdUnitName, adUnitName,
               kAdFormat, adFormat, kCurrency, currency, kValue, value});
    OnAdRevenueSdk(adFormat, currency, value);
    // The match is exact, case included. For any other network name both events are still sent,
    // but adRevenueEarned is not called here.
    if (network == "AppLovin")
        Ins().adRevenueEarned({AdRevenue::Max, source, value, currency, adFormat});
    else if (network == "ironSource")
        Ins().adRevenueEarned({AdRevenue::IronSource, source, value, currency, adFormat});
}

// Brings the revenue of different ad sources under one event name. Level and mode are the ones
// last stored by a level event, even if that level has already ended.
void TrackingManager::OnAdRevenueSdk(const QString& adFormat, const QString& currency,
                                     double value) {
    // Built once, on the first call. "LEADER" and "BANNER" both become "banner", while a format
    // that is not listed, such as "NATIVE", is sent unchanged because it is also the default of
    // the lookup.
    static const QHash<QString, QString> formats{{"INTER", "interstitial"},
                                                 {"BANNER", "banner"},
                                                 {"LEADER", "banner"},
                                                 {"REWARDED", "rewarded_video"}};
    SendEvent(kAdRevenueSdk, {kAdFormat, formats.value(adFormat, adFormat), kLevel, Level(),
                              kLevelMode, LevelMode(), kValue, value, kCurrency, currency});
}

void TrackingManager::OnAdmobAdRevenue(const AdsValue& paid) {
    // The limit itself still passes: 0.5 is sent as revenue, 0.51 only as an error. The return
    // keeps the refused value out of both revenue events and away from adRevenueEarned.
    if (paid.ValueMicros > kMostPerImpression) {
        OnAdRevenueSdkError(paid.AdUnit, paid.CurrencyCode, paid.ValueMicros);
        return;
    }
    SendEvent(kAdmobAdRevenue,
              {kValueMicros, paid.ValueMicros, kCurrency, paid.CurrencyCode, kPrecision,
               paid.PrecisionType, kAdUnitId, paid.AdUnit, kNetwork, "admob_native"});
    OnAdRevenueSdk(paid.AdsFormat, paid.CurrencyCode, paid.ValueMicros);
    Ins().adRevenueEarned({AdRevenue::Admob, paid.AdsSourceName, paid.ValueMicros,
                           paid.CurrencyCode, paid.AdsFormat});
}

void TrackingManager::OnAdRevenueSdkError(const QString& adFormat, const QString& currency,
                                          double value) {
    SendEvent(kAdRevenueSdkError, {kLevel, Level(), kLevelMode, LevelMode(), kAdFormat, adFormat,
                                   kValue, value, kCurrency, currency});
}

void TrackingManager::OnIAPPurchaseStart(const QString& productId) {
    SendEvent(kIAPStart, {kProductId, productId});
}

void TrackingManager::OnIAPPurchaseFailed(const QString& productId) {
    SendEvent(kIAPFailed, {kProductId, productId});
}

// One purchase sends two events. The first carries the transaction id as kOrderId. The second
// leaves it out, adds the stored level and mode, and repeats the price as kValue. Adding the
// revenue of both would count the purchase twice.
void TrackingManager::OnIAPPurchased(Decimal price, const QString& currency, int quantity,
                                     const QString& productId, const QString& transactionId) {
    SendEvent(kInAppPurchase, {kRevenue, price, kCurrency, currency, kQuantity, quantity,
                               kContentId, productId, kOrderId, transactionId, kReceiptId, "1"});
    SendEvent(kIAPSdk, {kRevenue, price, kCurrency, currency, kQuantity, quantity, kContentId,
                        productId, kReceiptId, "1", kLevel, QString::number(Level()), kLevelMode,
                        LevelMode(), kValue, price});
}

// Checks nothing itself: the caller must know that this is the first purchase, and a second call
// sends the event again.
void TrackingManager::OnFirstIAPPurchased() {
    SendEvent(kFirstInAppPurchase);
}

} // namespace zemko
