/*
 * Checks which vendors hear an event and with what parameters. The fixture configures four vendors
 * and registers one recording class for them; every recorder writes to the same list, heard, which
 * the tests compare line by line. The analytics engine fails its consent check, yet must still
 * receive data. Settings are overridden in the constructor, before the runtime starts, and events
 * count only after TrackingManager::Init.
 */
#include "framework/analytics/tracking_manager.h"
#include "platform/ports/analytics/engine_analytics.h"
#include "tests/support/engine_test.h"

namespace zemko {
namespace {

using namespace testing;

struct RecordingVendor : TrackingVendor {
    // Keeps a reference to the fixture's list, so a vendor must not be used after the fixture is
    // gone.
    explicit RecordingVendor(QStringList& heard) : heard(heard) {}

    void Init() override {}
    void OnEvent(const TrackingEventPtr& event) override {
        // The id in front tells which vendor heard the event, since all of them share the list.
        heard << QString::number(id) + event->ToString();
    }
    void OnApplicationQuit() override { heard << QString::number(id) + " quit"; }

    QStringList& heard;
};

struct ConsentlessAnalytics : EngineAnalytics {
    Task<> Initialize() override { return NextFrame(); }
    Task<> CheckForRequiredConsents() override {
        // Waiting a frame makes the failure come out of the awaited task later on, not out of the
        // call itself.
        co_await NextFrame();
        throw Error("no consent");
    }
    void CustomData(const QString&, const QJsonObject& parameters) override { data = parameters; }
    void Flush() override {}

    QJsonObject data;
};

class TrackingTest : public test::EngineTest {
protected:
    TrackingTest() {
        // Vendor 1 hears events by default and vendor 3 only those routed to it. Vendor 2 names a
        // class that is not registered, and vendor 4 is disabled, so "muted", which goes to 4
        // alone, is heard by nobody.
        OverrideSettings("ThirdPartyConfig", R"({"trackingConfig": {
            "vendors": [{"id": 1, "className": "Recording"},
                        {"id": 2, "className": "Unknown"},
                        {"id": 3, "className": "Recording", "asDefault": false},
                        {"id": 4, "className": "Recording", "enabled": false}],
            "customEvents": [{"name": "routed", "vendorIds": [3]}, {"name": "muted", "vendorIds": [4]}]}})");
    }

    void OnRuntimeStarted() override {
        Runtime::Current().Provide<EngineAnalytics>(engine);
        TrackingManager::RegisterVendor(
            "Recording", [this] { return std::make_shared<RecordingVendor>(heard); });
        // Sent before Init, so it is dropped and must not turn up in heard.
        TrackingManager::SendEvent("too_early");
        TrackingManager::Init();
    }

    std::shared_ptr<ConsentlessAnalytics> engine = std::make_shared<ConsentlessAnalytics>();
    QStringList heard;
};

TEST_F(TrackingTest, RoutesEventsAndAddsDefaultParameters) {
    TrackingManager::SetDefaultEventParameters("level", 5);
    // Names and values alternate in one flat list. The pair of "a" and an empty optional, the pair
    // whose name is the number 7, and the last name without a value are all left out, which leaves
    // only b.
    TrackingManager::SendEvent("plain",
                               {"a", std::optional<int>(), 7, "bad key", "b", true, "dangling"});
    // The event's own level wins over the default 5 set above.
    TrackingManager::SendEvent("routed", {"level", 1});
    TrackingManager::SendEvent("muted");
    // Gives the engine's start and its failing consent check, one frame each, time to finish.
    Frames(2);
    StopRuntime();

    EXPECT_THAT(heard,
                ElementsAre("1<plain> (b,True)|(level,5)|", "3<routed> (level,1)|", "1 quit"));
    EXPECT_THAT(log.Errors(), SizeIs(2));
    EXPECT_EQ(engine->data["package_name"], "com.qxrt.velaai");
}

TEST_F(TrackingTest, ReportsLoginDaysTwoToThirtyAcrossRestarts) {
    // Uses up day one before the restart. The next call must then report day 2, so the count has
    // to be saved.
    TrackingManager::OnFirstLoginDay();
    Restart();
    heard.clear();
    for (int day = 2; day <= 32; ++day)
        TrackingManager::OnFirstLoginDay();

    // The loop makes 31 calls for days 2 to 32, but reports stop after day 30, which leaves 29.
    ASSERT_THAT(heard, SizeIs(29));
    EXPECT_EQ(heard.first(), "1<day_play> (day,2)|");
    EXPECT_EQ(heard.last(), "1<day_play> (day,30)|");
}

TEST_F(TrackingTest, ReportsRevenueUnlessItIsImplausible) {
    std::vector<AdRevenue::Mediation> attributed;
    TrackingManager::Ins().adRevenueEarned.Add(
        nullptr, [&](const AdRevenue& revenue) { attributed.push_back(revenue.mediation); });

    // Just above 0.5 is implausible and yields only the error event. Exactly 0.5 still passes and
    // yields two events, the second giving LEADER as banner.
    TrackingManager::OnAdmobAdRevenue({"unit", "native", "source", 0.5000001, "USD", 1});
    TrackingManager::OnAdmobAdRevenue({"unit", "LEADER", "source", 0.5, "USD", 1});
    // One purchase also yields two events; the order id t1 appears only in the first.
    TrackingManager::OnIAPPurchased({4.99}, "USD", 1, "week", "t1");

    EXPECT_THAT(
        heard,
        ElementsAre(
            "1<ad_revenue_sdk_error> "
            "(level,1)|(level_mode,Normal)|(ad_format,unit)|(value,0.5000001)|(currency,USD)|",
            "1<admob_ad_revenue> "
            "(valuemicros,0.5)|(currency,USD)|(precision,1)|(adunitid,unit)|(network,admob_native)"
            "|",
            "1<ad_revenue_sdk> "
            "(ad_format,banner)|(level,1)|(level_mode,Normal)|(value,0.5)|(currency,USD)|",
            "1<in_app_purchase> "
            "(revenue,4.99)|(currency,USD)|(quantity,1)|(content_id,week)|(order_id,t1)|(receipt_"
            "id,1)|",
            "1<iap_sdk> "
            "(revenue,4.99)|(currency,USD)|(quantity,1)|(content_id,week)|(receipt_id,1)|(level,1)|"
            "(level_mode,Normal)|(value,4.99)|"));
    // A single entry means that the implausible amount was not passed on to adRevenueEarned.
    EXPECT_THAT(attributed, ElementsAre(AdRevenue::Admob));
}

} // namespace
} // namespace zemko
