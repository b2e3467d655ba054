/*
 * Handles login, session checks, balances, ad rewards and plan changes for a signed-in user. The
 * user's record joins the identity from the token with a row of ai_users, which the checks in
 * Backend create before an action runs, so UserRecord() reads it without testing for its absence.
 * Session ids live apart from it, in host.realtime: login writes one and ping compares against it.
 * AddAccountActions() ties these functions to their routes, and the backend it is given has to
 * outlast them.
 */
#include "services/ai/backend.h"

namespace zemko::services {
namespace {

constexpr int kCreditsPerAd = 3;
// At 3 credits an ad, this limits a user to 60 credits a day from ads.
constexpr int kAdsPerDay = 20;
/// By plan: weekly, monthly, yearly, basic weekly.
constexpr int kPlanCredits[] = {1000, 6000, 100000, 10};

/// The name a user goes by here: the account's own, else that of its address, as a guest has none.
QString NameOf(const Identity& user) {
    if (!user.name.isEmpty())
        return user.name;
    return user.email.isEmpty() ? "Guest" : user.email.section('@', 0, 0);
}

QJsonObject UserRecord(Host& host, const Identity& user) {
    return *host.store.Transact([&](Database& database) {
        return database.First(
            "SELECT credits, plan, ads, lastAd FROM ai_users WHERE id = ?", {user.userId},
            [&](const SqlRow& row) {
                // lastAd starts at 0, the beginning of the epoch, so a new user has a count of 0
                // today. A count from an earlier day also reads as 0, without the row being
                // changed.
                const auto lastAd = QDateTime::fromSecsSinceEpoch(row.Integer(3), Qt::UTC);
                return QJsonObject{
                    {"userID", user.userId},
                    {"name", NameOf(user)},
                    {"countryCode", "US"},
                    {"tokenCredits", row.Integer(0)},
                    {"isSubscription", !row.IsNull(1)},
                    {"subscriptionPlan", row.Integer(1)},
                    {"countAds", lastAd.date() == host.clock.Now().date() ? row.Integer(2) : 0},
                    {"lastWatchAdsTime", Json::Write(lastAd)}};
            });
    });
}

QString SessionPath(const Identity& user) {
    return "sessionID/" + user.userId;
}

// In milliseconds, and negative once the token has expired.
qint64 TokenDuration(const Host& host, const Identity& user) {
    return host.clock.Now().msecsTo(user.expires);
}

Response Login(Host& host, const Call& call) {
    // Each login replaces the stored id, so a ping that still carries an earlier one gets
    // InvalidSession.
    const QString session = RandomId();
    host.realtime.Set(SessionPath(call.user), session);
    QJsonObject user = UserRecord(host, call.user);
    user.insert("sessionId", session);
    return Success({{"user", user},
                    {"tokenDuration", TokenDuration(host, call.user)},
                    {"challengeEnabled", false},
                    {"haveNewVersion", false}});
}

Response RewardAd(Backend& backend, const Call& call) {
    Host& host = backend.host;
    return host.store.Transact([&](Database& database) {
        // Goes through UserRecord() for its daily reset: after 20 ads yesterday this is 0, and 1
        // is stored below. At 19 the ad is still paid and 20 is stored; at 20 the request is
        // refused.
        const int watched = UserRecord(host, call.user).value("countAds").toInt();
        if (watched >= kAdsPerDay)
            throw HttpError(429, "No more ads are rewarded today");
        database.Execute("UPDATE ai_users SET ads = ?, lastAd = ? WHERE id = ?",
                         {watched + 1, host.clock.Now().toSecsSinceEpoch(), call.user.userId});
        backend.Grant(call.user.userId, kCreditsPerAd);
        return Success();
    });
}

/// A change of plan fills the balance up to the plan's credits; reporting the same plan again does
/// not.
Response SetPlan(Host& host, const Call& call) {
    const int plan = call.form.Number<int>("plan", -1, std::ssize(kPlanCredits) - 1);
    // IS NOT also holds for a NULL plan, where <> would match no row. Plan 1 raises 200 credits to
    // 6000 and leaves 8000 as they are; clearing the plan does not touch the credits.
    if (plan < 0)
        host.store.Execute("UPDATE ai_users SET plan = NULL WHERE id = ?", {call.user.userId});
    else
        host.store.Execute("UPDATE ai_users SET plan = ?1, credits = max(credits, ?2) WHERE id = "
                           "?3 AND plan IS NOT ?1",
                           {plan, kPlanCredits[plan], call.user.userId});
    return Data(UserRecord(host, call.user));
}

} // namespace

void AddAccountActions(Backend& backend) {
    Host& host = backend.host;
    // std::ref keeps bind_front from copying the host.
    backend.PostPlain("login", std::bind_front(Login, std::ref(host)));
    backend.PostPlain("refresh-token", [&](const Call& call) {
        return Success({{"tokenDuration", TokenDuration(host, call.user)}});
    });
    backend.PostPlain("ping", [&](const Call& call) {
        if (call.form.Text("sessionId") != host.realtime.Get(SessionPath(call.user)).toString())
            throw BackendError(400, Code::InvalidSession, "Invalid session");
        return Success();
    });
    backend.PostPlain("test-store/subscription", std::bind_front(SetPlan, std::ref(host)));

    backend.Get("getUserInfo", [&](const Call& call) { return Data(UserRecord(host, call.user)); });
    backend.Get("getUserCredit", [&](const Call& call) {
        return Data(UserRecord(host, call.user).value("tokenCredits"));
    });
    // Gives 1, 1, 1, 1, 2, 2. The entries carry no names, so their order has to stay.
    backend.Get("getCreditPrice", [](const Call&) {
        return Data(QJsonArray{kChatPrice, kChatPrice, kBasicPicturePrice, kBasicPicturePrice,
                               kProPicturePrice, kProPicturePrice});
    });
    backend.Get("getCountryCode", [](const Call&) {
        return Data(QJsonObject{{"country", "US"},
                                {"region", "NY"},
                                {"timezone", "America/New_York"},
                                {"city", "New York"}});
    });

    backend.Post("watchAdsDone", std::bind_front(RewardAd, std::ref(backend)));
    // Neither has anything to do here: there is no ad network to check, and no provider to tell.
    for (const char* name : {"triggerWatchAds", "revokeToken"})
        backend.Post(name, [](const Call&) { return Success(); });
}

} // namespace zemko::services
