/*
 * Checks the client side of several cloud ports against the local services: value streams,
 * callable functions, remote settings, links and messaging. The fixtures sign in or override
 * settings first, then each test calls a port and compares what arrives through its task or
 * handler. Time-dependent cases move the services' clock instead of waiting, and restarts separate
 * one app run from the next.
 */
#include "platform/ports/cloud/cloud_functions.h"
#include "platform/ports/cloud/cloud_links.h"
#include "platform/ports/cloud/cloud_messaging.h"
#include "platform/ports/cloud/cloud_realtime.h"
#include "platform/ports/cloud/cloud_remote_config.h"
#include "tests/support/services/services_test.h"

namespace zemko::test {
namespace {

using namespace std::chrono_literals;

class CloudRealtimeTest : public ServicesTest {
protected:
    // Waits until at least as many reports as expected have come, then compares the whole list, so
    // a repeated or surplus value fails as surely as a missing one.
    bool Reports(const QJsonArray& expected) {
        return Eventually([&] { return reports.size() >= expected.size(); }) && reports == expected;
    }

    QJsonArray reports;
};

TEST_F(CloudRealtimeTest, ReportsEachValueOnceAcrossReconnects) {
    const QString path = "sessionID/" + SignInAnonymously();
    const auto watch =
        CloudRealtime::Ins().Watch(path, [this](const auto& value) { reports.append(value); });
    // A path without a value is reported as null, so the handler hears at once that there is
    // nothing there.
    EXPECT_TRUE(Reports({QJsonValue::Null}));
    Services().realtime.Set(path, "a");
    EXPECT_TRUE(Reports({QJsonValue::Null, "a"}));

    Services().Stop();
    Services().Start();
    // Waiting for the second stream request makes sure the client has reconnected before the value
    // changes. The list still holds a single "a" afterwards, so the reconnect itself must not
    // report a known value again.
    ASSERT_TRUE(Eventually([&] { return Services().router.Requests("/realtime").size() == 2; }));
    Services().clock.Advance(2h);
    Services().realtime.Set(path, "b");
    EXPECT_TRUE(Reports({QJsonValue::Null, "a", "b"}));
}

TEST_F(CloudRealtimeTest, TheHandlerMayEndTheWatch) {
    const QString path = "sessionID/" + SignInAnonymously();
    // Both events arrive in one body, so the second is already at hand when the handler ends the
    // watch on the first.
    Services().router.Override("/realtime",
                               {.body = "event: put\ndata: {\"path\":\"/\",\"data\":1}\n\n"
                                        "event: put\ndata: {\"path\":\"/\",\"data\":2}\n\n"});
    // Declared before the call so that the handler can capture it and destroy the subscription
    // from inside its own callback.
    std::unique_ptr<CloudRealtime::Subscription> watch;
    watch = CloudRealtime::Ins().Watch(path, [&](const QJsonValue& value) {
        watch.reset();
        reports.append(value);
    });
    EXPECT_TRUE(Reports({1}));
    // Leaves five seconds in which an ended watch would have reconnected. The count stays at one
    // request.
    Advance(5);
    EXPECT_EQ(Services().router.Requests("/realtime").size(), 1);
}

class CloudFunctionsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // One hour before midnight on the last day of January in a leap year, so that day, week
        // and month steps give distinct results.
        Services().clock.SetNow(QDateTime({2024, 1, 31}, {23, 0}));
        key = SignInAnonymously();
    }

    // Adds the user's key to the data, replacing one given there. The functions answer with JSON
    // inside a string, which is why the result is parsed once more.
    QJsonValue Call(const QString& name, QJsonObject data = {}) {
        data.insert("key", key);
        return Json::Parse(Await(CloudFunctions::Ins().Call(name, data)).toString().toUtf8());
    }

    // Rounding hides the few seconds a call may take: 89,995 seconds are 24.9986 hours and count
    // as 25.
    static int Hours(const QJsonValue& seconds) { return qRound(seconds.toDouble() / 3600); }

    QString key;
};

TEST_F(CloudFunctionsTest, KeepsDeadlinesByTheServersClock) {
    const QJsonValue pushed =
        Call("syncdate-pushdays", {{"ids", QJsonArray{1, 2}}, {"values", QJsonArray{1, 2}}});
    EXPECT_EQ(pushed[1]["id"], 2);
    // Days end at midnight: from 23:00, two days are the one hour left today plus 24.
    EXPECT_EQ(Hours(pushed[1]["seconds"]), 25);
    EXPECT_EQ(Call("syncdate-pushseconds",
                   {{"ids", QJsonArray{3}}, {"values", QJsonArray{90}}})[0]["seconds"],
              90);
    // One week ahead is midnight at the start of 7 February, 6 days and 1 hour away. One month
    // after 31 January falls on 29 February, 28 days and 1 hour away.
    EXPECT_EQ(Hours(Call("syncdate-pushweek", {{"id", 4}, {"week", 1}})["seconds"]), 6 * 24 + 1);
    EXPECT_EQ(Hours(Call("syncdate-pushmonth", {{"id", 5}, {"month", 1}})["seconds"]), 28 * 24 + 1);

    Services().clock.Advance(3h);
    // Entry 1 was due at midnight, one hour after the start. Three hours later it is two hours
    // overdue, and the answer goes negative instead of stopping at zero.
    EXPECT_EQ(Hours(Call("syncdate-get", {{"id", 1}})["seconds"]), -2);
    // An unknown id gives an empty object, not an error.
    EXPECT_EQ(Call("syncdate-get", {{"id", 9}}), QJsonObject());
    EXPECT_EQ(Call("syncdate-gets").toObject().keys(), (QStringList{"1", "2", "3", "4", "5"}));
    Call("syncdate-delete");
    EXPECT_EQ(Call("syncdate-gets"), QJsonObject());

    key = "somebody else";
    EXPECT_THROW(Call("syncdate-gets"), CloudError);
}

TEST_F(CloudFunctionsTest, ASeasonEndsWhenItSaid) {
    const QJsonValue arena = Call("arena-get");
    EXPECT_EQ(arena["season"], 2);
    // Stops a minute before the announced end. The 62 seconds added below then land two seconds
    // past it.
    Services().clock.Advance(std::chrono::seconds(qint64(arena["seconds"].toDouble()) - 60));
    EXPECT_EQ(Call("arena-get")["season"], 2);
    Services().clock.Advance(62s);
    EXPECT_EQ(Call("arena-get")["season"], 3);
}

class CloudTest : public ServicesTest {
protected:
    CloudTest() { OverrideSettings("RemoteConfigValues", R"({"interval_show_inter_ads": 5})"); }
};

TEST_F(CloudTest, FetchedValuesWinOverDefaults) {
    CloudRemoteConfig& config = CloudRemoteConfig::Ins();
    EXPECT_FALSE(config.Value("enable_banner_ads"));
    // The fetched 5 must win over this default, while "other", which is not served, keeps its own.
    config.SetDefault("interval_show_inter_ads", "3");
    config.SetDefault("other", "kept");
    EXPECT_TRUE(Await(config.FetchAndActivate()));
    EXPECT_EQ(config.Value("interval_show_inter_ads"), "5");
    EXPECT_EQ(config.Value("enable_banner_ads"), "true");
    EXPECT_EQ(config.Value("other"), "kept");
    // The second fetch brings nothing new, which is what false reports.
    EXPECT_FALSE(Await(config.FetchAndActivate()));
}

TEST_F(CloudTest, AShortLinkOpensTheAppWithTheLongOne) {
    const QUrl invite("https://vela.example/?inviteby=42");
    const QUrl shortLink = Await(CloudLinks::Ins().Shorten({invite}, LinkPathLength::Unguessable));
    EXPECT_THROW(Await(CloudLinks::Ins().Shorten({QUrl("file:///etc/passwd")}, {})), CloudError);

    for (const QUrl& launchLink : {shortLink, invite}) {
        // The launch link is set before the restart, so the new run starts as if opened by it. The
        // short link and the long one must both arrive as the long one.
        OverrideSettings("CloudSettings", QJsonObject{{"launchLink", launchLink.toString()}});
        Restart();
        QUrl received;
        // The handler has to be added before CheckDependencies, since the link is expected to have
        // arrived once that finishes.
        CloudLinks::Ins().linkReceived.Add(nullptr, [&](const QUrl& link) { received = link; });
        EXPECT_EQ(Await(CloudApp::Ins().CheckDependencies()), DependencyStatus::Available);
        EXPECT_EQ(received, invite);
    }
}

TEST_F(CloudTest, IsUnavailableWithoutAnAddress) {
    Addresses::SetLocalServices({});
    EXPECT_EQ(Await(CloudApp::Ins().CheckDependencies()), DependencyStatus::UnavailableInvalid);
}

TEST_F(CloudTest, ADeviceKeepsItsMessagingToken) {
    QStringList tokens;
    for (int run = 0; run < 2; ++run) {
        // Handlers are added anew for each run. Two runs with two subscriptions each give two
        // tokens in all, so a run reports its token once and not per topic.
        CloudMessaging::Ins().tokenReceived.Add(nullptr,
                                                [&](const QString& token) { tokens << token; });
        Await(CloudMessaging::Ins().Subscribe("generic"));
        Await(CloudMessaging::Ins().Subscribe("news"));
        Restart();
    }
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_EQ(tokens[0], tokens[1]);
}

} // namespace
} // namespace zemko::test
