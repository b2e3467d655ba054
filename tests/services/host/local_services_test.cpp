#include "tests/support/services/services_test.h"

#include <QTcpSocket>

namespace zemko::test {
namespace {

using namespace std::chrono_literals;

const QString kDocuments = "/v1/projects/demo-vela/databases/(default)/documents";

class LocalServicesTest : public ServicesTest {
protected:
    HttpResponse Send(const QByteArray& method, const QString& path, const QString& token = {},
                      const QByteArray& body = {}) {
        return Await(Fetch(
            {method,
             Services().Url(path),
             {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token.toUtf8()}},
             body}));
    }
};

TEST_F(LocalServicesTest, BadInputGetsAJsonErrorAndTheServerGoesOn) {
    const QString userId = SignInAnonymously();
    const QString own = kDocuments + "/Users/" + userId;
    const QString expired = Await(CloudAuth::Ins().IdToken(false));
    Services().clock.Advance(61min);
    const QString token = Await(CloudAuth::Ins().IdToken(true));
    const QString forged = token.section('.', 0, 1) + '.' + expired.section('.', 2);

    const struct {
        int status;
        QByteArray method;
        QString path;
        QString token;
        QByteArray body;
    } cases[] = {
        {401, "GET", own},
        {401, "GET", own, forged},
        {401, "GET", own, expired},
        {401, "POST", "/functions/arena-get", forged, "{}"},
        {401, "GET", "/realtime/sessionID/" + userId + ".json"},
        {403, "GET", "/realtime/sessionID/other.json?auth=" + token},
        {400, "POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp", "", "{broken"},
        {400, "POST", "/identitytoolkit.googleapis.com/v1/accounts:lookup", "", "{}"},
        {400, "POST", "/securetoken.googleapis.com/v1/token", "",
         R"({"grant_type": "refresh_token"})"},
        {400, "GET", "/account/verify?oobCode=guess"},
        {400, "PATCH", own, token, R"({"fields": {"a": 1}})"},
        {400, "PATCH", own, token, R"({"fields": {"a": {"integerValue": "x"}}})"},
        {400, "PATCH", own + "?updateMask.fieldPaths=a.", token, "{}"},
        {413, "PATCH", own, token, QByteArray(Services().options.maxBodyBytes + 1, ' ')},
        {404, "GET", "/nowhere"},
        {404, "DELETE", "/probe"},
        {404, "GET", "/line%0Abreak"},
    };
    for (const auto& bad : cases) {
        const HttpResponse response = Send(bad.method, bad.path, bad.token, bad.body);
        EXPECT_EQ(response.status, bad.status) << qPrintable(bad.path);
        EXPECT_EQ(QJsonDocument::fromJson(response.body)["error"]["code"], bad.status)
            << qPrintable(bad.path);
    }
    EXPECT_EQ(Send("GET", "/probe").status, 200);
    EXPECT_EQ(log.Lines(), QStringList());
    Services().router.ClearRequests();
}

TEST_F(LocalServicesTest, DataTokensAndPortOutliveTheServer) {
    const QString own = kDocuments + "/Users/" + SignInAnonymously();
    const QString token = Await(CloudAuth::Ins().IdToken(false));
    Send("PATCH", own, token, R"({"fields": {"a": {"stringValue": "kept"}}})");

    Services().Stop();
    const QString folder = Services().options.dataDir;
    const services::LocalServices next({.dataDir = folder});
    EXPECT_EQ(next.Port(), Services().Port());
    EXPECT_THROW(services::LocalServices({.dataDir = folder, .port = next.Port()}), Error);
    EXPECT_NE(services::LocalServices({.dataDir = folder}).Port(), next.Port());
    EXPECT_TRUE(Send("GET", own, token).body.contains("kept"));
    EXPECT_NO_THROW(Await(CloudAuth::Ins().IdToken(true)));
}

TEST_F(LocalServicesTest, ARouteCanBeReplacedHeldAndCutShort) {
    services::Router& router = Services().router;
    router.Override("/probe", {.status = 429, .body = "slow down", .times = 1});
    EXPECT_EQ(Send("GET", "/probe").Text(), "slow down");
    EXPECT_EQ(Send("GET", "/probe").Text(), "ok");

    router.Override("/probe", {.dropAfterBytes = 1});
    const HttpResponse cut = Send("GET", "/probe");
    EXPECT_EQ(cut.result, HttpResponse::Result::ConnectionError);
    EXPECT_EQ(cut.Text(), "o");

    router.ClearRequests();
    router.Override("/probe", {.delay = 1h});
    const auto held = Fetch(HttpRequest::Get(Services().Url("/probe")));
    ASSERT_TRUE(Eventually([&] { return !router.Requests("/probe").empty(); }));
    EXPECT_TRUE(held.IsRunning());
    router.ClearOverrides();
    EXPECT_EQ(Await(held).Text(), "ok");
}

TEST_F(LocalServicesTest, StoppingWaitsForNoClient) {
    const QString path = "/realtime/sessionID/" + SignInAnonymously() + ".json?auth=";
    const QByteArray subscribe = "GET " + (path + Await(CloudAuth::Ins().IdToken(false))).toUtf8() +
                                 " HTTP/1.1\r\nAccept: text/event-stream\r\n\r\n";
    Services().router.Override("/probe", {.delay = 1h});
    Services().router.ClearRequests();

    QByteArrayList openings(20, subscribe);
    openings << ""
             << "POST /half HTTP/1.1\r\nContent-Length: 9\r\n\r\nx"
             << "GET /probe HTTP/1.1\r\n\r\n";
    std::vector<QTcpSocket> clients(openings.size());
    for (qsizetype index = 0; index < openings.size(); ++index) {
        clients[index].connectToHost("127.0.0.1", Services().Port());
        clients[index].write(openings[index]);
    }
    ASSERT_TRUE(Eventually([&] { return Services().router.Requests().size() == 21; }));

    QElapsedTimer stopping;
    stopping.start();
    Services().Stop();
    // Waiting for any of them would take 15 s at the least; a loaded machine takes a few.
    EXPECT_LT(stopping.elapsed(), 10'000);
}

} // namespace
} // namespace zemko::test
