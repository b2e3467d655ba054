/*
 * Checks the forms the tracking vendor posts to its server, using a local HTTP server in its
 * place. The handler stores each request under a mutex, and Last waits for one by path and then
 * empties the store. Session plays one whole run of the app with a new vendor, so what carries
 * over between sessions has to come from Preferences.
 */
#include "framework/monetization/tracking/zemko_vendor.h"
#include "platform/engine/net/addresses.h"
#include "platform/engine/storage/preferences.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_server.h"

#include <QMutex>

namespace zemko {
namespace {

using namespace testing;

class TrackingServerTest : public test::EngineTest {
protected:
    TrackingServerTest() {
        StartWithinOneDay(60);
        server.http.Post(".*",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             // The handler runs on a thread of the HTTP server, while the test
                             // reads the list from its own.
                             const QMutexLocker lock(&mutex);
                             received.emplace_back(QString::fromStdString(request.path),
                                                   QString::fromStdString(request.body));
                             if (request.path == "/tracking/openApp/")
                                 response.set_content(R"({"message": "ok", "userID": "\"42\""})",
                                                      "application/json");
                         });
    }

    void OnRuntimeStarted() override { Addresses::SetLocalServices(server.Url("")); }

    /// The body of the newest request to that path, once it has come.
    QString Last(const QString& path) {
        QString body;
        const bool came = Eventually([&] {
            const QMutexLocker lock(&mutex);
            // The loop runs to the end, so the last match wins. An empty body counts as not yet
            // come.
            for (const auto& [to, form] : received) {
                if (to == "/tracking/" + path)
                    body = form;
            }
            return !body.isEmpty();
        });
        EXPECT_TRUE(came) << path.toStdString();
        const QMutexLocker lock(&mutex);
        // Drops requests to other paths too, so a test has to ask for them in the order they are
        // sent.
        received.clear();
        return body;
    }

    /// One run of the app that lasts `seconds` of play.
    std::string Session(double seconds) {
        ZemkoVendor vendor;
        vendor.Init();
        Advance(seconds);
        vendor.OnApplicationQuit();
        return Last("closeApp/").toStdString();
    }

    test::TestServer server;
    QMutex mutex;
    std::vector<std::pair<QString, QString>> received;
};

TEST_F(TrackingServerTest, TheServersIdLosesItsQuotesAndEveryFormCarriesIt) {
    ZemkoVendor vendor;
    vendor.Init();
    // The first form goes out before the server has given an id, hence 0.
    EXPECT_THAT(Last("openApp/").toStdString(), EndsWith("&gameId=vela&userID=0"));
    ASSERT_TRUE(Eventually([] { return Preferences::Ins().GetString("trackingUserId") == "42"; }));

    vendor.OnEvent(TrackingEvent::Create("boot_step", {"step", 3}));
    EXPECT_EQ(Last("boot_step"), "step=3&gameId=vela&userID=42");
    vendor.OnUserLogin("");
    vendor.OnUserLogin("account-7");
    EXPECT_EQ(Last("userLogin/"), "authId=account-7&gameId=vela&userID=42");
    // An event with a userID of its own keeps it, and the common field is not added a second time.
    vendor.OnEvent(TrackingEvent::Create("own", {"userID", "mine"}));
    EXPECT_EQ(Last("own"), "userID=mine&gameId=vela");
}

TEST_F(TrackingServerTest, TheAverageSessionOfTheDayRoundsHalvesToEvenAndANewDayStartsAgain) {
    EXPECT_THAT(Session(1), HasSubstr("avgSession=1&"));
    // 5 s over two sessions is 2.5, which goes to 2.
    EXPECT_THAT(Session(4), HasSubstr("avgSession=2&"));
    // 11 s over three.
    EXPECT_THAT(Session(6), HasSubstr("avgSession=4&"));

    // A date that cannot be read counts as a new day. Had the old totals been kept, the average
    // would be 14 / 4 = 3.5, rounded to 4 instead of 3.
    Preferences::Ins().SetString("trackingDate", "not a date");
    EXPECT_THAT(Session(3), HasSubstr("avgSession=3&"));
}

} // namespace
} // namespace zemko
