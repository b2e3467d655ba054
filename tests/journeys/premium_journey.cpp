/*
 * Drives the credit, advert and subscription flows through the app's own screens, with routed test
 * services answering its requests and a test store's sheet confirming purchases. The fixture's
 * helpers carry the shared steps: open the plans, buy one, watch an advert to its end or close it
 * early. The tests then compare what the screen shows with what the managers hold (cap, advert
 * count, subscriber flag) and with the requests that the router recorded. An ASSERT that fails
 * inside a helper ends that helper and not the test that called it.
 */
#include "app/backend/manager/game_broker.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_save_data.h"
#include "app/common/dialogs/credit_offer.h"
#include "app/screens/premium/earn_reward_popup.h"
#include "app/screens/premium/subscription_popup.h"
#include "framework/monetization/ads/ads.h"
#include "framework/monetization/purchases/iap_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene/popups.h"
#include "platform/engine/storage/preferences.h"
#include "tests/journeys/chat/chat_journey.h"

namespace vela::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

// The product ids behind the cards "plan1" and "plan2", which the tests click by card name and
// then check by id.
constexpr auto kMonthly = "com.qxrt.velaai.month";
constexpr auto kYearly = "com.qxrt.velaai.year";

class PremiumJourney : public ChatJourney {
protected:
    // Set in the constructor, which runs before SetUp.
    PremiumJourney() { SetAdsEnabled(true); }

    /// The forms that the tracking server received for that event.
    QByteArrayList Tracked(const QString& event) {
        QByteArrayList bodies;
        for (const auto& request : Services().router.Requests("/tracking/" + event))
            bodies << request.body;
        return bodies;
    }

    // The fields that close an event's form. Tests append them to the event's own fields and
    // compare the whole body, so an added or reordered field fails them.
    QByteArray Defaults() const {
        return "gameId=vela&userID=" + Preferences::Ins().GetString("trackingUserId").toUtf8();
    }

    // The ending is the name of the button that leaves the advert: "finishAd" after watching it
    // through, "closeAd" to leave early. The reward button is clicked once an advert is available.
    void WatchTheAd(const QString& ending) {
        ASSERT_TRUE(Eventually([] { return Ads::IsAvailable(AdsType::REWARDED); }));
        Click("EarnReward/rewardAdsButton/button");
        ASSERT_TRUE(Appears(ending));
        // Watching to the end takes six seconds of the test's clock before the click, while an
        // early close is clicked at once.
        if (ending == "finishAd")
            Advance(6);
        Click(ending);
    }

    // Goes through the main screen's button, which is hidden from a subscriber. Tests that already
    // hold a plan call SubscriptionPopup::Show instead.
    void OpenPlans() {
        Click("buttonSub");
        ASSERT_TRUE(Appears("Subscription/objButtons1"));
    }

    /// Buys, or changes to, a plan through the test store's sheet.
    void Buy(const QString& plan, const QString& answer = "buyButton") {
        Click("Subscription/" + plan + "/purchaseButton");
        ASSERT_TRUE(Appears("TestPurchaseSheet/" + answer));
        Screenshot("store-sheet");
        Click("TestPurchaseSheet/" + answer);
        // A purchase and a cancellation both end in a message with this button. It is left open,
        // so that the caller can read its text before dismissing it.
        ASSERT_TRUE(Appears("yesButton"));
    }

    int RequestsOf(const QString& action) {
        return static_cast<int>(Services().router.Requests(action).size());
    }
};

TEST_F(PremiumJourney, OutOfCreditAWatchedAdPaysAndTheMessageIsSentAgain) {
    // The refusal holds for one request, so the message sent again after the advert gets the usual
    // answer. That is why two chatWithAI requests are expected below.
    Services().router.Override("chatWithAI", {.body = "Not enough credit", .times = 1});
    Say("Hello");
    ASSERT_TRUE(Appears("EarnReward/TextCountAds"));
    EXPECT_EQ(TextOf("EarnReward/TextCountAds"), "Watch Ads: 0/20");
    Screenshot("earn-reward");

    WatchTheAd("finishAd");
    ASSERT_TRUE(Appears("Subscription"));
    EXPECT_EQ(GameManager::Ins().CoundAds, 1);
    EXPECT_FALSE(IsShown("EarnReward"));
    EXPECT_EQ(RequestsOf("triggerWatchAds"), 1);
    EXPECT_EQ(RequestsOf("watchAdsDone"), 1);
    ASSERT_TRUE(Eventually([this] { return RequestsOf("chatWithAI") == 2; }));
    ASSERT_TRUE(Appears("chatInput"));
    // The refused message stays saved and the one sent again adds a row of its own.
    EXPECT_THAT(Saved(), Contains("Hello").Times(2));
    EXPECT_THAT(Tracked("adEvent"), Contains("adType=reward&adStatus=show&" + Defaults()));
    ASSERT_TRUE(Appears("Subscription/objButtons1"));
    Screenshot("subscription");
}

TEST_F(PremiumJourney, OneSubscriptionSheetOpensWhicheverWayLeadsToIt) {
    // Once rated, the message sent again after the ad also offers the plans.
    UserSaveData::Ins().ratingDone = true;
    Services().router.Override("chatWithAI", {.body = "Not enough credit", .times = 1});
    Say("Hello");
    WatchTheAd("finishAd");
    ASSERT_TRUE(Eventually([this] { return RequestsOf("chatWithAI") == 2; }));
    // Another advert may have come up with the answer. Each is watched to its end, so that none is
    // on screen when the sheets are counted.
    Advance(2);
    while (IsShown("finishAd")) {
        Advance(6);
        Click("finishAd");
    }
    // With the advert count at its maximum the credit offer leads to the plans; with the count
    // back at 0, further down, it leads to the rewarded offer.
    GameManager::Ins().CoundAds = GameManager::Ins().MaxCountAds;
    CreditOffer::Show();
    SubscriptionPopup::Show();
    Advance(1);
    // Counts the open panels by name, because IsShown cannot tell one sheet from two stacked ones.
    const auto sheets = [](const QString& name) {
        return std::ranges::count(Popups::Ins().Open(), name, &Panel::name);
    };
    EXPECT_EQ(sheets("Subscription"), 1);
    Click("Subscription/closeButton");
    EXPECT_TRUE(Disappears("Subscription"));
    // One click on the close button leaves none, so no second sheet lay beneath the first.
    EXPECT_EQ(sheets("Subscription"), 0);

    // The same holds for the rewarded-credit offer.
    GameManager::Ins().CoundAds = 0;
    CreditOffer::Show();
    CreditOffer::Show();
    EarnRewardPopup::Show();
    Advance(1);
    EXPECT_EQ(sheets("EarnReward"), 1);
}

TEST_F(PremiumJourney, AnAdClosedEarlyEarnsNothingAndClosingLeadsToThePlans) {
    int credited = 0;
    // The second call finds the popup open already. The two callbacks add different amounts, so
    // that the total tells which of them ran.
    EarnRewardPopup::Show([&credited] { ++credited; });
    EarnRewardPopup::Show([&credited] { credited += 10; });
    const double before = TokenCredit::Value();
    WatchTheAd("closeAd");
    Advance(1);
    EXPECT_TRUE(IsShown("EarnReward"));
    // Counts cannot be negative, so a sum of 0 means that neither request was sent.
    EXPECT_EQ(RequestsOf("triggerWatchAds") + RequestsOf("watchAdsDone"), 0);

    WatchTheAd("finishAd");
    ASSERT_TRUE(Disappears("EarnReward"));
    // 1 means that the first callback ran once; 10 would mean that the second had replaced it, and
    // 11 that both ran.
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(TokenCredit::Value(), before + 3);
    EXPECT_TRUE(Appears("Subscription"));
}

TEST_F(PremiumJourney, ARefusedAdEndsThePopupAndAFailedRewardLeavesItOpen) {
    // The advert is watched to its end but its reward is refused, so the popup stays open and the
    // advert is not counted.
    Services().router.Override("watchAdsDone", {.body = R"({"code": 4})", .times = 1});
    SubscriptionPopup::Show();
    EarnRewardPopup::Show();
    Advance(1.1);
    EXPECT_TRUE(Disappears("Subscription"));
    WatchTheAd("finishAd");
    Advance(1);
    EXPECT_TRUE(IsShown("EarnReward"));
    EXPECT_EQ(GameManager::Ins().CoundAds, 0);

    // Here the other request is refused, which closes the popup and brings the plans instead.
    Services().router.Override("triggerWatchAds", {.body = R"({"code": 4})", .times = 1});
    WatchTheAd("finishAd");
    EXPECT_TRUE(Disappears("EarnReward"));
    EXPECT_TRUE(Appears("Subscription"));
}

TEST_F(PremiumJourney, TheMonthlyPlanRaisesTheCapAndEndsTheBannerForGood) {
    // The banner has to be there first, or its absence after the purchase would prove nothing.
    ASSERT_TRUE(Appears("bannerArea/TestBanner"));
    OpenPlans();
    EXPECT_FALSE(IsShown("Subscription/plan1/currentMark"));
    Buy("plan1");
    EXPECT_TRUE(ShowsText("Buy Vip Success"));
    Screenshot("purchase-done");
    Click("yesButton");
    EXPECT_TRUE(Disappears("Subscription"));
    EXPECT_EQ(UserProperty::IsSubcription().AsInt(), 1);
    EXPECT_TRUE(Disappears("bannerArea"));
    ASSERT_TRUE(TextAppears("You have 6,000/6,000 credit left"));
    EXPECT_FALSE(IsShown("buttonSub"));
    EXPECT_THAT(Tracked("iapEvent"), Contains("iapStatus=processing&productID=" +
                                              QByteArray(kMonthly) + '&' + Defaults()));

    // After a restart the cap and the missing banner must come from what was saved or from the
    // services, not from memory.
    RestartToMain();
    EXPECT_EQ(GameManager::Ins().MaxCredit, 6000);
    EXPECT_TRUE(TextAppears("You have 6,000/6,000 credit left"));
    // Leaves time for a banner to come up before its absence is checked.
    Advance(3);
    EXPECT_FALSE(IsShown("bannerArea"));
    Screenshot("main-subscriber");
}

// Each plan is named and labelled as the account's plan table says, the weekly plan (number 0)
// included, and the basic weekly plan, which gives no credits, with a dash.
TEST_F(PremiumJourney, TheAccountNamesTheHeldPlanWeeklyIncluded) {
    Click("accountButton");
    ASSERT_TRUE(Appears("Account/NotSubSubscription"));
    EXPECT_FALSE(IsShown("Account/HaveSubSubscription"));
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Disappears("Account"));

    // The label is compared as the exact text on screen, thousands separator or none, and the cap
    // with MaxCredit.
    const struct {
        const char* card;
        const char* name;
        const char* creditLabel;
        int cap;
    } plans[] = {{"plan3", "BasicWeek", "-", 10},
                 {"plan0", "Weekly", "1000", 1000},
                 {"plan1", "Monthly", "6000", 6000},
                 {"plan2", "Yearly", "100,000", 100000}};
    for (const auto& plan : plans) {
        SCOPED_TRACE(plan.name);
        // The caps also tell the page: 10 and 1000 belong to cards on the weekly page, 6000 and
        // 100000 to cards on the page that the sheet opens with.
        const bool weekly = plan.cap <= 1000;
        // Opened directly, since from the second round on a plan is held and the main screen's
        // button is hidden.
        SubscriptionPopup::Show();
        ASSERT_TRUE(Appears("Subscription/objButtons1"));
        if (weekly) {
            Click("weeklyPageTab");
            ASSERT_TRUE(Appears("Subscription/objButtons0"));
        }
        Buy(plan.card);
        Click("yesButton");
        ASSERT_TRUE(Disappears("Subscription"));

        Click("accountButton");
        ASSERT_TRUE(Appears("Account/HaveSubSubscription"));
        // The name is waited for, and the credit label is read once it has come.
        EXPECT_TRUE(Eventually([&] { return TextOf("Account/txtSubPlan") == plan.name; }))
            << TextOf("Account/txtSubPlan").toStdString();
        EXPECT_EQ(TextOf("Account/txtSubCredit"), QString(plan.creditLabel));
        EXPECT_FALSE(IsShown("Account/NotSubSubscription"));
        EXPECT_EQ(GameManager::Ins().MaxCredit, plan.cap);
        Screenshot(QString("account-%1").arg(plan.card));
        PressKey(Qt::Key_Escape);
        ASSERT_TRUE(Disappears("Account"));
    }
}

TEST_F(PremiumJourney, AHeldPlanIsMarkedAndAnotherCardChangesIt) {
    OpenPlans();
    Buy("plan1");
    Click("yesButton");
    ASSERT_TRUE(Disappears("Subscription"));

    SubscriptionPopup::Show();
    SubscriptionPopup::Show();
    ASSERT_TRUE(Appears("Subscription/objButtons1"));
    EXPECT_TRUE(IsShown("Subscription/plan1/currentMark"));
    // The held plan cannot be bought again, while another card stays open for a change.
    EXPECT_FALSE(Find("Subscription/plan1/purchaseButton")->isEnabled());
    EXPECT_TRUE(
        Eventually([this] { return Find("Subscription/plan2/purchaseButton")->isEnabled(); }));
    Screenshot("subscription-held");
    Click("weeklyPageTab");
    EXPECT_TRUE(Appears("Subscription/objButtons0"));
    EXPECT_FALSE(IsShown("Subscription/plan0/currentMark"));
    Click("longPageTab");
    ASSERT_TRUE(Appears("Subscription/objButtons1"));

    Buy("plan2");
    EXPECT_TRUE(ShowsText("Buy Vip Success"));
    // Both ids are checked, since a purchase that added the yearly plan beside the monthly one
    // would also raise the cap.
    EXPECT_TRUE(IAPManager::Ins().IsSubscribed(kYearly));
    EXPECT_FALSE(IAPManager::Ins().IsSubscribed(kMonthly));
    EXPECT_TRUE(Eventually([] { return GameManager::Ins().MaxCredit == 100000; }));
}

TEST_F(PremiumJourney, TwoHeldPlansBuyNothingAndARestoreLeavesTheFlag) {
    OpenPlans();
    Buy("plan1");
    Click("yesButton");
    // Bought through the manager and not through a card, which would change the held plan, so the
    // account now holds two.
    IAPManager::Ins().DoPurchase("com.qxrt.velaai.week");
    Click("TestPurchaseSheet/buyButton");
    ASSERT_TRUE(Appears("yesButton"));
    Click("yesButton");
    ASSERT_TRUE(Eventually([] { return IAPManager::Ins().IsSubscribed("com.qxrt.velaai.week"); }));

    SubscriptionPopup::Show();
    ASSERT_TRUE(Appears("Subscription/objButtons1"));
    Click("Subscription/plan2/purchaseButton");
    // Gives a store sheet time to open before its absence is checked.
    Advance(1);
    EXPECT_FALSE(IsShown("TestPurchaseSheet"));

    // Cleared by hand, so that a restore that wrote the flag would show as a change from 0.
    UserProperty::SetIsSubcription(0);
    GameBroker::Notify({"OnRestorePurchaseSuccess"});
    EXPECT_TRUE(ShowsText("Restore Success"));
    EXPECT_TRUE(Disappears("Subscription"));
    EXPECT_EQ(UserProperty::IsSubcription().AsInt(), 0);
}

TEST_F(PremiumJourney, TheCounterShowsTheCapOfThePlanAndHidesPremiumOnlyForASubscriber) {
    // Number 0 is a real plan with a cap of 1,000, distinct from kNoPlan, while plan 3 has the
    // same cap as no plan. The credit held stays at 10 throughout.
    for (const auto& [plan, cap] : {std::pair(GameManager::kNoPlan, "10"),
                                    {3, "10"},
                                    {0, "1,000"},
                                    {1, "6,000"},
                                    {2, "100,000"}}) {
        GameManager::Ins().SetMaxcredit(plan);
        EXPECT_EQ(TextOf("creditText"), QString("You have 10/%1 credit left").arg(cap)) << plan;
    }
    // 0 comes last, so the button has to return after being hidden. The message after each change
    // is what the counter hears before the button is checked.
    for (const auto& [flag, shown] : {std::pair(1, false), {2, false}, {0, true}}) {
        UserProperty::SetIsSubcription(flag);
        GameBroker::Notify({"GetCreditComplete"});
        EXPECT_EQ(IsShown("buttonSub"), shown) << flag;
    }
}

TEST_F(PremiumJourney, TheBannerComesBackAfterAReboot) {
    ASSERT_TRUE(Appears("bannerArea/TestBanner"));
    GameEvents::Raise("Reboot");
    // Waits for the old main screen to go, or the wait for the new one could be met by the old.
    ASSERT_TRUE(Disappears("Main"));
    WaitForMain();
    EXPECT_TRUE(Appears("bannerArea/TestBanner"));
}

TEST_F(PremiumJourney, ACancelledPurchaseChangesNothing) {
    ASSERT_TRUE(Appears("bannerArea/TestBanner"));
    OpenPlans();
    Buy("plan1", "cancelButton");
    EXPECT_TRUE(ShowsText("Buy Vip Fail"));
    Click("yesButton");
    // The plans stay open after a cancellation, whereas a completed purchase closes them.
    EXPECT_TRUE(IsShown("Subscription"));
    EXPECT_EQ(UserProperty::IsSubcription().AsInt(), 0);
    EXPECT_EQ(GameManager::Ins().MaxCredit, 10);
    EXPECT_TRUE(IsShown("bannerArea/TestBanner"));
}

} // namespace
} // namespace vela::test
