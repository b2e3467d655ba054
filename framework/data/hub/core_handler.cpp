/*
 * Drives the login cycle and the periodic work for the signed-in user. Init() opens a session that
 * owns the login and stat subscriptions, DoLogin() runs the cycle and arms a timer for the next
 * day, and UpdateLogin(), attached to the login event of UserData, brings the features up to date.
 * Rest() ends the session when the user's records are deleted, while the tick set up in the
 * constructor goes on.
 */
#include "framework/data/hub/core_handler.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/core/settings/global_config.h"
#include "framework/core/util/string_ext.h"
#include "framework/data/hub/stat_watchers.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "platform/base/saturate.h"

namespace zemko {
namespace {

constexpr double kTickSeconds = 0.5;
// Lets the deadline be safely past when the timer fires.
constexpr double kGapLoginTime = 0.5;

// Apart from the hub, so that start-up can fill it in without starting the hub.
struct State : Service<State> {
    std::vector<std::function<void()>> initCallbacks;
    Event<const ActionData&> onGameAction;
    Event<bool> onLogin;
};

} // namespace

CoreHandler::CoreHandler() {
    FeatureHooks::Ins().InitOfferTriggers();
    const Outliving ticking{"the records grow and refresh whoever is signed in", this};
    Clock::Ins().Every(ticking, kTickSeconds, TimeBase::Real, [this] { OnUpdate(); });
    Runtime::Current().pauseChanged.Add(this, &CoreHandler::OnPauseChanged);
}

void CoreHandler::AddInitCallback(std::function<void()> callback) {
    State::Ins().initCallbacks.push_back(std::move(callback));
}

void CoreHandler::Init() {
    UserCurrency::Ins().OnCurrencyUsed.Add(this, &CoreHandler::OnCurrencyUsed);
    // A repeated Init() keeps the open session, so its subscriptions are not made twice; the
    // callbacks below still run each time.
    if (!session) {
        const Owner owner = &session.emplace();
        UserData::Ins().onLogin.Add(owner, &CoreHandler::UpdateLogin);
        UserData::Ins().OnDelete.Add(this, &CoreHandler::Rest);
        StatWatchers::Subscribe(owner);
    }
    // Runs over a copy, because a callback may add another, which could invalidate the iteration.
    // One added that way waits for the next Init().
    for (const auto& callback : std::vector(State::Ins().initCallbacks))
        callback();
}

Task<> CoreHandler::DoLogin() {
    if (!session)
        co_return;
    // Callers that arrive during a running login all wait for that same run.
    if (!login.IsRunning())
        login = RunLogin(&*session);
    co_await Task<>(login);
}

void CoreHandler::PrepareForNextDayLogin() {
    // Cancelling first leaves at most one timer pending, however often this is called.
    nextDayLoginDT.Cancel();
    if (session)
        nextDayLoginDT = Clock::Ins().After(
            Outliving{"the next day's login is the records', and ends with them", &*session},
            UserData::SecondsForNextDay() + kGapLoginTime, TimeBase::Real, [this] { DoLogin(); });
}

void CoreHandler::UpdateLogin(bool newDay) {
    FeatureHooks& features = FeatureHooks::Ins();
    UserCurrency::Ins().UpdateLogin();
    features.UpdateShopLogin();
    if (newDay) {
        features.UpdateArenaSeason();
        features.UpdateOnlineRewardNewDayLogin();
        features.UpdateStoreNewDayLogin();
        // The login action is sent from the callback, after the quest groups are renewed, so that
        // it counts towards the new quests and not the old ones.
        features.UpdateQuestNewDayLogin([] { DoAction(ActionDefinition::LoginDayAction(), 1); });
        features.UpdateGatchaNewDayLogin();
        TrackingManager::OnFirstLoginDay();
    } else {
        features.UpdateOnlineRewardLogin();
        features.UpdateStoreLogin();
        features.UpdateQuestLogin();
    }
    if (GlobalConfig::Ins().StoreRemoteData()) {
        features.CorrectSyncShops();
        features.CorrectSyncStores();
    }
    // The tick works on these lists, which are replaced at every login after the features have
    // been updated.
    Ins().growableCurrencies = UserCurrency::Ins().GrowableCurrencies();
    Ins().refreshableShops = features.RefreshableShops();
    OnLoginEvent()(newDay);
}

void CoreHandler::DoAction(const ActionData& action, qint64 value) {
    // Quests see the action first, then offers, then the event's listeners, who are not given the
    // value.
    FeatureHooks::Ins().DoQuestAction(action, value);
    FeatureHooks::Ins().OnOfferAction(action, value);
    OnGameActionEvent()(action);
}

void CoreHandler::EnterLocation(LocationId location) {
    FeatureHooks::Ins().OnEnterLocation(location);
}

Event<const ActionData&>& CoreHandler::OnGameActionEvent() {
    return State::Ins().onGameAction;
}

Event<bool>& CoreHandler::OnLoginEvent() {
    return State::Ins().onLogin;
}

Task<> CoreHandler::RunLogin(Owner) {
    // The order matters: the times are cached before the records' login runs, and the timer for
    // the next day is armed only after it.
    co_await SynchronizableTime::CacheTimes(UserData::UserId());
    co_await UserData::UpdateLogin();
    Ins().PrepareForNextDayLogin();
    if (GlobalConfig::Ins().VerboseLog())
        Log::Info(StringExt::Format("Login {0} - {1}", UserData::ProfileId(), UserData::UserId()));
}

void CoreHandler::OnUpdate() {
    // A shop that fails must not hold up growth and the upload.
    for (const auto& shop : std::vector(refreshableShops)) {
        Guarded([&] {
            if (shop->CanRefresh())
                shop->DoRefreshAsync(false);
        });
    }
    for (const auto& currency : std::vector(growableCurrencies))
        currency->UpdateGrow();
    if (GlobalConfig::Ins().StoreRemoteData())
        RemoteDataManager::Update();
}

void CoreHandler::OnCurrencyUsed(Currency& currency, UnitApplyType) {
    // The size of the change counts, not its direction: a modifier of -50 is reported as 50.
    DoAction(ActionDefinition::UseCurrencyAction(currency.Id()),
             Saturate<int>(std::abs(currency.Modifier())));
}

void CoreHandler::OnPauseChanged(bool paused) {
    // The timer is dropped during a pause and armed afresh on return, from the time then left. If
    // the day has ended meanwhile, the login runs at once.
    if (paused || !session)
        nextDayLoginDT.Cancel();
    else if (UserData::SecondsForNextDay() <= 0)
        DoLogin();
    else
        PrepareForNextDayLogin();
}

void CoreHandler::Rest() {
    // Destroying the session also ends what it owns, such as the stat watchers and the pending
    // timer. The lists are cleared so that the tick no longer touches this user's shops and
    // currencies.
    session.reset();
    refreshableShops.clear();
    growableCurrencies.clear();
}

} // namespace zemko
