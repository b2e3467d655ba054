/*
 * Runs the app with test ads and checks when banners, native ads, interstitials, app open ads and
 * rewarded ads show, hide and report their end. Some tests raise the SDKs' own signals or bridge
 * messages by hand, to reach failures and late answers. Noted() collects how shows ended in
 * results, in order, and Reported() reads back what was sent to an analytics SDK. The last tests
 * cover how bridge messages are parsed and how one event is written for each vendor.
 */
#include "app/backend/manager/game_manager.h"
#include "app/backend/profile/user_property.h"
#include "app/screens/premium/subscription_popup.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/ads/networks/native_admob.h"
#include "framework/monetization/tracking/apps_flyer_tracking.h"
#include "platform/desktop/analytics/analytics_journal.h"
#include "platform/engine/scene/stage.h"
#include "platform/engine/storage/preferences.h"
#include "platform/ports/ads/mediation.h"
#include "platform/ports/device/platform_classes.h"
#include "tests/support/journey/journey.h"

namespace vela::test {
namespace {

using namespace zemko;
using testing::ElementsAre;

class AdsJourney : public Journey {
protected:
    // GoogleTest runs the constructor before SetUp(), so ads are already on by then.
    AdsJourney() { SetAdsEnabled(true); }

    // With an owner, the completion is tied to that object's life; without one it is reported
    // regardless.
    AdsCompletion Noted(Owner owner = {}) {
        return {owner, [this](bool completed) { results.push_back(completed); }};
    }

    // Gives the first matching entry. With no match the object is empty, so a comparison with
    // expected parameters fails rather than crashes.
    QJsonObject Reported(const QString& sdk, const QString& event) {
        for (const QJsonObject& entry : AnalyticsJournal::Ins().Entries()) {
            if (entry["sdk"] == sdk && entry["event"] == event)
                return entry["parameters"].toObject();
        }
        return {};
    }

    // One entry for each completion that was called: true for an ad seen to its end, false for one
    // refused or failed.
    std::vector<bool> results;
};

TEST_F(AdsJourney, TheBannerSitsAboveTheBottomBarUntilItIsHidden) {
    WaitForMain();
    ASSERT_TRUE(Appears("bannerArea/TestBanner"));
    Screenshot("main-banner");
    Ads::HideBanner();
    EXPECT_TRUE(Disappears("bannerArea"));
    // A load that finishes after the hide must not bring the banner back.
    MaxSdk::Ins().banner.loaded();
    Frames(3);
    EXPECT_FALSE(IsShown("TestBanner"));
}

TEST_F(AdsJourney, TheGamesTabShowsANativeAdThatPopupsHide) {
    const auto nativeAdShown = [this] { return IsShown("TestNativeAd"); };
    WaitForMain();
    Click("gamesTab");
    Click("IntroduceMiniGame/closeButton");
    ASSERT_TRUE(Eventually(nativeAdShown));
    const QQuickItem* slot = Find("gamesNativeAd/nativeAd");
    // The native ad follows the slot held in CurrAds, so this has to be the Games tab's before
    // positions are compared.
    ASSERT_TRUE(Eventually([&] { return GameManager::Ins().CurrAds == slot; }));
    Screenshot("games-native-ad-390");
    // A narrower window moves the slot, and the ad with it.
    Stage::Ins().Window()->resize(320, 568);
    ASSERT_TRUE(Eventually([] { return Stage::Ins().Root()->width() == 320; }));
    // The ad covers the slot's content, which keeps a margin of 8.
    const auto adOnItsSlot = [&] {
        const QQuickItem* ad = FindNow("TestNativeAd");
        // Both rectangles are taken to scene coordinates, as the ad and the slot need not share a
        // parent. A slot 320 wide leaves content 304 wide, 8 in from each side.
        const QRectF content = slot->mapRectToScene(slot->boundingRect().adjusted(8, 8, -8, -8));
        return ad && ad->mapRectToScene(ad->boundingRect()) == content;
    };
    ASSERT_TRUE(Eventually(adOnItsSlot));
    Screenshot("games-native-ad-320");

    SubscriptionPopup::Show();
    ASSERT_TRUE(Appears("Subscription/closeButton"));
    EXPECT_TRUE(Eventually([&] { return !nativeAdShown(); }));
    Click("Subscription/closeButton");
    EXPECT_TRUE(Eventually(nativeAdShown));

    // A subscriber meets no ad and no room kept for one.
    UserProperty::SetIsSubcription(1);
    // Leaving the tab and coming back lets the page take up the new subscription.
    Click("chatTab");
    Click("gamesTab");
    // An absence cannot be waited for, so time is given in which an ad would have appeared.
    Advance(1);
    EXPECT_FALSE(nativeAdShown());
    EXPECT_EQ(Find("gamesNativeAd")->height(), 0);
}

TEST_F(AdsJourney, TheGamesTabsNativeAdGoesWhileAGameCoversItsPage) {
    const auto nativeAdShown = [this] { return IsShown("TestNativeAd"); };
    WaitForMain();
    Click("gamesTab");
    Click("IntroduceMiniGame/buttonPlay");
    ASSERT_TRUE(Appears("ButtonStratGame"));
    Advance(2);
    EXPECT_FALSE(nativeAdShown());
    // Nothing of it is left to catch a tap meant for the game.
    Click("ButtonStratGame");
    EXPECT_TRUE(Appears("inputTopic"));
    // Escape may have to close several layers of the game, so up to three presses are made,
    // stopping as soon as it is gone.
    for (int presses = 0; presses < 3 && IsShown("MiniGame"); ++presses) {
        PressKey(Qt::Key_Escape);
        Advance(0.5);
    }
    ASSERT_FALSE(IsShown("MiniGame"));
    EXPECT_TRUE(Eventually(nativeAdShown));
}

TEST_F(AdsJourney, InterstitialsKeepTheirCoolDownAndHoldAppOpenAdsBack) {
    WaitForMain();
    // Refused, as the cool-down is already running when the app has just started; this is the
    // first false in results.
    Ads::ShowInterstitial(Noted());
    Advance(125);
    ASSERT_TRUE(Ads::IsDisplayable(AdsType::APP_OPEN));
    Ads::ShowInterstitial(Noted());
    // An interstitial on screen holds the app open ad back, though it was displayable a moment
    // before.
    EXPECT_FALSE(Ads::IsDisplayable(AdsType::APP_OPEN));
    EXPECT_TRUE(TextAppears("Test ad: interstitial"));
    Screenshot("test-ad-interstitial");
    Click("closeAd");
    ASSERT_TRUE(Eventually([] { return Ads::IsDisplayable(AdsType::APP_OPEN); }));
    // Asked for right after the last one closed, so the cool-down refuses it. The three calls give
    // false, true, false.
    Ads::ShowInterstitial(Noted());
    EXPECT_THAT(results, ElementsAre(false, true, false));

    Advance(91);
    // Coming back from a pause is what brings up the app open ad.
    Runtime::Current().SetPaused(true);
    Runtime::Current().SetPaused(false);
    EXPECT_TRUE(Appears("closeAd"));
    EXPECT_TRUE(TextAppears("Test ad: app open"));
}

TEST_F(AdsJourney, AFailedShowEndsAndRetriesDoNotPileUp) {
    WaitForMain();
    // Gets past the cool-down, which would otherwise refuse a show this early.
    Ads::Ins().ForceShowInterstitial = true;
    Ads::ShowInterstitial(Noted());
    // The failed display has to end the show and call the completion with false, or the app would
    // go on waiting for the ad.
    MaxSdk::Ins().interstitial.displayFailed();
    EXPECT_FALSE(Ads::IsShowing(AdsType::INTERSTITIAL));
    EXPECT_THAT(results, ElementsAre(false));

    int loads = 0;
    Trackable listener;
    IronSourceSdk::Ins().banner.loaded.Add(&listener, [&] { ++loads; });
    Frames(3);
    // Loads from the start-up are dropped from the count, leaving those that follow the failures.
    loads = 0;
    // Two failures in a row may lead to one retry between them, not to one each.
    IronSourceSdk::Ins().banner.loadFailed(204, "No fill");
    IronSourceSdk::Ins().banner.loadFailed(204, "No fill");
    Advance(4);
    EXPECT_EQ(loads, 1);
}

TEST_F(AdsJourney, ARewardReachesOnlyALivingOwner) {
    WaitForMain();
    Trackable owner;
    for (const bool alive : {true, false}) {
        ASSERT_TRUE(Eventually([] { return Ads::IsAvailable(AdsType::RWD_INTER); }));
        Ads::ShowRewardInter(Noted(&owner));
        // The owner goes while the ad is on screen. The ad still ends normally, but its completion
        // is not called, so results keeps the single true of the first round.
        if (!alive)
            owner.ReleaseOwned();
        Advance(6);
        Click("finishAd");
        ASSERT_TRUE(Eventually([] { return !Ads::IsShowing(AdsType::RWD_INTER); }));
    }
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdsJourney, BridgeAnswersAreReadFromBothEnds) {
    WaitForMain();
    Trackable listener;
    QStringList heard;
    NativeAdmob::Ins().NativeAdsEvent.onAdsPaidEvent.Add(&listener, [&](const AdsValue& paid) {
        heard << paid.AdsSourceName << QString::number(paid.ValueMicros);
    });
    NativeAdmob::Ins().RewardedInterstitialEvent.OnAdsRewarded.Add(
        &listener,
        [&](const QString& type, int amount) { heard << type << QString::number(amount); });
    PlatformClasses& bridge = PlatformClasses::Ins();
    // The unit is read from the front and the last three parts from the back, so the source in the
    // middle keeps its underscore: "Net_work". The comma is a decimal sign, and 1234.5 millionths
    // make 0.0012345.
    bridge.SendMessage("Zemko_NativeAdmob", "OnNativeAdPaid", "unit_Net_work_1234,5_USD_2");
    // "many" is no number, so no event is raised and the message is found in the log instead.
    bridge.SendMessage("Zemko_NativeAdmob", "OnNativeAdPaid", "unit_Network_many_USD_2");
    // The amount is the part after the last underscore, which leaves "gold_coins" as the type.
    bridge.SendMessage("Zemko_NativeAdmob", "RewardedInterstitial_OnRewarded", "gold_coins_10");
    Frames(2);
    EXPECT_EQ(heard, QStringList({"Net_work", "0.0012345", "gold_coins", "10"}));
    EXPECT_TRUE(log.Contains("unit_Network_many_USD_2"));
}

TEST_F(AdsJourney, EachVendorGetsAnEventInItsOwnForm) {
    WaitForMain();
    // Ends the body of each tracking request below, after the event's own parameters.
    const QByteArray defaults =
        "gameId=vela&userID=" + Preferences::Ins().GetString("trackingUserId").toUtf8();
    const auto received = [this](const QString& path, const QByteArray& body) {
        return Eventually([&] {
            // The whole body is compared, so the order of the parameters counts as well as their
            // values.
            return std::ranges::count(Services().router.Requests("/tracking/" + path), body,
                                      &services::Request::body) > 0;
        });
    };
    // Names and values alternate in the list. The same true is sent as "true" to the tracking
    // server and as "True" to the two SDKs; the count stays a number for the cloud and becomes
    // text for attribution.
    TrackingManager::SendEvent("sample", {"success", true, "count", 2});
    TrackingManager::OnInterstitialNoFill();
    TrackingManager::OnIAPPurchaseStart("plan");
    EXPECT_TRUE(received("sample", "success=true&count=2&" + defaults));
    EXPECT_TRUE(received("adEvent", "adType=intersial&adStatus=nofill&" + defaults));
    EXPECT_TRUE(received("iapEvent", "iapStatus=processing&productID=plan&" + defaults));
    EXPECT_EQ(Reported("cloud", "sample"), QJsonObject({{"success", "True"}, {"count", 2}}));
    EXPECT_EQ(Reported("attribution", "sample"),
              QJsonObject({{"af_success", "True"}, {"count", "2"}}));

    AppsFlyerTracking::TrackingPurchasing(
        {.definition = {.type = ProductType::Subscription}, .metadata = {.localizedPrice = 2}});
    // A price of 2 is reported as revenue of 1.4, which is 0.7 of it.
    EXPECT_EQ(Reported("attribution", "af_subscribe")["af_revenue"], "1.4");
}

} // namespace
} // namespace vela::test
