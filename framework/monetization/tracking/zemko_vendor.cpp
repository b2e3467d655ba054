/*
 * Reports app openings, logins, ads, purchases and other events to the tracking server as form
 * posts. Init restores the user id and the day's session figures from the preferences, then sends
 * the opening, whose answer may bring a new user id. CreateParams adds the game and user ids to
 * the forms, so userId must be loaded before anything is sent. OnApplicationQuit stores the
 * figures that the next Init reads.
 */
#include "framework/monetization/tracking/zemko_vendor.h"

#include "framework/core/net/rest_api.h"
#include "framework/core/settings/global_config.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/net/addresses.h"
#include "platform/engine/storage/preferences.h"

namespace zemko {

namespace {

constexpr auto kUserIdKey = "trackingUserId";
constexpr auto kDateKey = "trackingDate";
constexpr auto kSessionTimeKey = "trackingLastSessionTime";
constexpr auto kSessionCountKey = "trackingPlayInDateCount";
// A stored date of this value is treated as if there were none.
constexpr qint64 kNoDate = 9999;
constexpr std::chrono::milliseconds kFlushLimit{500};

struct OpenAddReturn {
    QString message;
    QString userID;
};
BOOST_DESCRIBE_STRUCT(OpenAddReturn, (), (message, userID))

} // namespace

void ZemkoVendor::Init() {
    Preferences& stored = Preferences::Ins();
    userId = stored.GetString(kUserIdKey, "0");
    initTimePoint = Clock::Ins().GameTime();

    const QDateTime now = Clock::Ins().Now();
    bool hasDate = false;
    const qint64 date = stored.GetString(kDateKey).toLongLong(&hasDate);
    if (!hasDate || date == kNoDate ||
        QDateTime::fromMSecsSinceEpoch(date).date().dayOfYear() != now.date().dayOfYear()) {
        // The first start of a new day, or one without a usable date, clears the figures before
        // they are read below, so both members then begin at 0.
        stored.SetString(kDateKey, QString::number(now.toMSecsSinceEpoch()));
        stored.SetFloat(kSessionTimeKey, 0);
        stored.SetInt(kSessionCountKey, 0);
    }
    // Despite its name, this is the summed time of the day's earlier sessions, and not that of the
    // last one.
    lastSessionTime = stored.GetFloat(kSessionTimeKey);
    playInDateCount = stored.GetInt(kSessionCountKey);
    SendAppOpen();
}

Task<> ZemkoVendor::SendAppOpen() {
    const FormFields form = CreateParams(
        {{"appVersion", EngineSettings::Version()}, {"osVersion", EngineSettings::Ins().platform}});
    OpenAddReturn answer = co_await RestAPI::POST<OpenAddReturn>(GetRequestUrl("openApp/"), form);
    // Strips the quotes in place, so an answer of "42" in quotes is stored as plain 42 below. If
    // nothing is left, the throw keeps the former id in memory and in the preferences.
    if (answer.userID.remove('"').isEmpty())
        throw Error("The tracking server gave no user id: " + answer.message);
    userId = answer.userID;
    Preferences::Ins().SetString(kUserIdKey, userId);
}

void ZemkoVendor::OnUserLogin(const QString& authId) {
    if (authId.isEmpty())
        return;
    Preferences::Ins().SetString(kUserIdKey, authId);
    // Posted before userId changes, so this form carries the former userID beside the new authId.
    Post("userLogin/", {{"authId", authId}});
    userId = authId;
}

void ZemkoVendor::OnEvent(const TrackingEventPtr& event) {
    // "intersial" is the server's spelling.
    static const QHash<QString, QString> adTypes{{"native", "native"},
                                                 {"banner", "banner"},
                                                 {"interstitial", "intersial"},
                                                 {"rewarded", "reward"}};
    static const QHash<QString, QString> iapStatuses{{"iap_start", "processing"},
                                                     {"iap_success", "purchased"}};
    const QString& name = event->Name;
    const QString noFillSuffix = "_no_fill";
    const bool noFill = name.endsWith(noFillSuffix);
    // "rewarded_no_fill" is cut to "rewarded" and sent as adType "reward" with status "nofill";
    // plain "rewarded" is sent with "show".
    if (const QString format = noFill ? name.chopped(noFillSuffix.size()) : name;
        adTypes.contains(format)) {
        Post("adEvent", {{"adType", adTypes[format]}, {"adStatus", noFill ? "nofill" : "show"}});
    } else if (iapStatuses.contains(name)) {
        Post("iapEvent", {{"iapStatus", iapStatuses[name]},
                          {"productID", event->contents.ValueOr("productId").ToString()}});
    } else {
        Params own;
        for (const auto& [key, value] : event->contents) {
            if (const bool* flag = value.As<bool>())
                own[key] = *flag ? "true" : "false";
            else if (!value.IsMissing())
                own[key] = value.ToString();
        }
        // An event that is neither an ad nor a purchase step uses its own name as the last part of
        // the address.
        Post(name, std::move(own));
    }
}

void ZemkoVendor::OnApplicationQuit() {
    const float total =
        lastSessionTime + static_cast<float>(Clock::Ins().GameTime() - initTimePoint);
    // playInDateCount holds the finished sessions, so the one now ending is added. With 100 stored
    // from one session and 50 from this one, the total is 150 over 2 sessions and the average sent
    // is 75.
    const int sessions = playInDateCount + 1;
    // Both figures are saved before the request, so they do not depend on its getting through.
    Preferences::Ins().SetFloat(kSessionTimeKey, total);
    Preferences::Ins().SetInt(kSessionCountKey, sessions);
    const int average = static_cast<int>(std::nearbyint(total / static_cast<float>(sessions)));
    SendBeforeQuit(WebRequestBuilder::Post(GetRequestUrl("closeApp/"),
                                           CreateParams({{"avgSession", average}})),
                   kFlushLimit);
}

FormFields ZemkoVendor::CreateParams(Params own) const {
    for (const auto& [key, value] :
         Params{{"gameId", GlobalConfig::Ins().gameId}, {"userID", userId}}) {
        // A value given by the caller wins over the common one of the same name.
        if (!own.Contains(key))
            own[key] = value;
    }
    return WebRequestBuilder::BuilForm(own);
}

QString ZemkoVendor::GetRequestUrl(const QString& eventName) {
    return Addresses::Resolve(GlobalConfig::Ins().trackingServer) + "/tracking/" + eventName;
}

void ZemkoVendor::Post(const QString& eventName, Params own) const {
    Fetch(WebRequestBuilder::Post(GetRequestUrl(eventName), CreateParams(std::move(own))));
}

} // namespace zemko
