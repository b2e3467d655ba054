#include "app/backend/client/session.h"

#include "app/backend/client/game_service_ping.h"
#include "app/backend/config/backend_settings.h"
#include "app/backend/config/game_config.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/profile/currencies.h"
#include "app/backend/profile/user_property.h"
#include "platform/engine/storage/preferences.h"

#include <QUuid>

namespace vela {
namespace {

using enum ResponseCode;
using WebRequestBuilder::BuilForm;

void SetTokenLifetime(qint64 milliseconds) {
    constexpr qint64 kMargin = 10'000;
    constexpr qint64 kYear = 365LL * 24 * 3600 * 1000;
    Session::Ins().tokenExpiredDate =
        Clock::Ins().Now().addMSecs(std::clamp<qint64>(milliseconds, 0, kYear) - kMargin);
}

void BeginSession(const game_service::UserData& user, qint64 tokenDuration) {
    Session::Ins().userData = user;
    UserProperty::SetUserId(user.UserId());
    UserProperty::SetName(user.Name());
    UserProperty::SetLanguage(user.CountryCode());
    UserProperty::SetIsSubcription(user.IsSubscription() ? 1 : 0);
    GameManager::Ins().SetMaxcredit(user.IsSubscription() ? user.SubscriptionPlan()
                                                          : GameManager::kNoPlan);
    TokenCredit::SetValue(user.TokenCredits());
    Session::Ins().sessionId = user.SessionId();
    SetTokenLifetime(tokenDuration);
    GameService::ListenSessionIdChanged();
    GameServicePing::Ins().StartPing();
}

Task<LoginResult> RunLogin([[maybe_unused]] Owner untilLogout) {
    try {
        const auto answer = co_await GameServiceAPI::Post<LoginResult>(
            "login", BuilForm({"deviceID", GameService::GetUID()}));
        if (answer.code != SUCCESS)
            Log::Error("Login Failed with Code " + EnumName(answer.code));
        else if (answer.user)
            BeginSession(*answer.user, answer.tokenDuration);
        else
            throw GameServiceException(UNKNOWN_ERROR, "The login answer names no user");
        co_return answer;
    } catch (const GameServiceException& error) {
        GameServiceAPI::LogError(error.Message());
        co_return LoginResult{error.code, error.err};
    }
}

} // namespace

Session::Session() : gameServiceUrl(GameConfig::Ins().GameServiceURL) {
    WebRequestBuilder::xxteaKey() = BackendSettings::Ins().formKey;
}

QString& GameService::GameServiceURL() {
    return Session::Ins().gameServiceUrl;
}

QString& GameService::AuthToken() {
    return Session::Ins().authToken;
}

void GameService::GameVersion(int version) {
    Session::Ins().version = QString::number(version);
}

void GameService::Platform(const QString& platform) {
    Session::Ins().platform = platform;
}

Event<>& GameService::OnServerUnderMaintenance() {
    return Session::Ins().onServerUnderMaintenance;
}

Event<>& GameService::OnRequireClientUpdate() {
    return Session::Ins().onRequireClientUpdate;
}

Event<>& GameService::OnLoginOtherDevice() {
    return Session::Ins().onLoginOtherDevice;
}

Event<>& GameService::OnInvalidSession() {
    return Session::Ins().onInvalidSession;
}

Event<Deferred<bool>>& GameService::OnTokenExpired() {
    return Session::Ins().onTokenExpired;
}

const QString& GameService::SessionId() {
    return Session::Ins().sessionId;
}

const std::optional<game_service::UserData>& GameService::UserData() {
    return Session::Ins().userData;
}

Task<bool> GameService::ValidateToken(bool force) {
    const Deferred<bool> valid;
    const QDateTime& expiry = Session::Ins().tokenExpiredDate;
    if (!force && expiry.isValid() && expiry > Clock::Ins().Now())
        valid.Resolve(true);
    else if (OnTokenExpired().HasHandlers())
        OnTokenExpired()(valid);
    else
        valid.Resolve(false);
    return valid.GetTask();
}

Task<LoginResult> GameService::Login(QString token) {
    AuthToken() = std::move(token);
    Log::Info("Game Version: " + Session::Ins().version);
    // The backend announces the new session before it answers, which the old watch must not see.
    StopListenSessionIdChanged();
    return RunLogin(&Session::Ins().logins);
}

Task<RefreshTokenResult> GameService::RefreshToken(QString token) {
    AuthToken() = std::move(token);
    try {
        const auto answer = co_await GameServiceAPI::Post<RefreshTokenResult>(
            "refresh-token", {}, GameServiceAPI::OnExpiry::Fail);
        SetTokenLifetime(answer.tokenDuration);
        co_return answer;
    } catch (const GameServiceException& error) {
        co_return RefreshTokenResult{error.code};
    }
}

Task<> GameService::Ping() {
    try {
        co_await GameServiceAPI::Post("ping", BuilForm({"sessionId", SessionId()}));
    } catch (const GameServiceException&) {
        // The transport has raised the event of every code that matters.
    }
}

void GameService::ListenSessionIdChanged() {
    Session& session = Session::Ins();
    session.valueChangedAfterListen = true;
    const QString userId = QUrl::toPercentEncoding(session.userData.value().UserId());
    session.userSessionRef =
        CloudRealtime::Ins().Watch("sessionID/" + userId, &GameService::OnSessionChanged);
}

void GameService::StopListenSessionIdChanged() {
    Session::Ins().userSessionRef.reset();
}

void GameService::OnSessionChanged(const QJsonValue& value) {
    if (!std::exchange(Session::Ins().valueChangedAfterListen, false) &&
        value != QJsonValue(SessionId()))
        OnInvalidSession()();
}

void GameService::OnLogout() {
    StopListenSessionIdChanged();
    if (GameServicePing* ping = GameServicePing::Existing())
        ping->StopPing();
    Session& session = Session::Ins();
    session.logins.ReleaseOwned();
    session.authToken.clear();
    session.tokenExpiredDate = {};
    session.sessionId.clear();
}

QString GameService::GetUID() {
    constexpr auto kKey = "device-id";
    Preferences& preferences = Preferences::Ins();
    if (!preferences.HasKey(kKey))
        preferences.SetString(kKey, QUuid::createUuid().toString(QUuid::Id128));
    return preferences.GetString(kKey);
}

FormFields GameService::EncryptedForm(const PairList& pairs) {
    // The session sets the builder's key when it is first used.
    Session::Ins();
    return WebRequestBuilder::BuilFormWithEncrypt(pairs);
}

FormFields GameService::BuildFormWithEncrypt(PairList pairs) {
    pairs.insert(pairs.begin(), {"userID", UserData() ? UserData()->UserId() : QString()});
    return EncryptedForm(pairs);
}

qint64 GameService::RequestTime() {
    return Clock::Ins().Now().toSecsSinceEpoch();
}

} // namespace vela
