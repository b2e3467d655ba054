#pragma once

#include "framework/core/singleton.h"
#include "framework/data/hub/feature_hooks.h"
#include "framework/data/records/currency.h"

namespace zemko {

/// The runtime hub. It runs the login cycle at start-up and at each new day, passes game actions
/// on, keeps what depends on stats in step, and twice a second rotates shops, grows currencies and
/// uploads the cloud document. From a logout until the next Init() it only uploads.
class CoreHandler : public Trackable, public SingletonMono<CoreHandler> {
public:
    static constexpr float ScaleFactor = 1;

    CoreHandler();

    /// Adds work for the end of every Init(); it runs in the order it was added.
    static void AddInitCallback(std::function<void()> callback);

    /// Wires the hub to the signed-in user's records.
    void Init();
    /// The login cycle. A call during a running one joins it, and a logout drops it.
    Task<> DoLogin();
    void PrepareForNextDayLogin();
    /// Updates everything that depends on the calendar.
    static void UpdateLogin(bool newDay);

    static void DoAction(const ActionData& action, qint64 value);
    static void EnterLocation(LocationId location);
    /// Nothing depends on leaving a location.
    static void ExitLocation(LocationId) {}

    static Event<const ActionData&>& OnGameActionEvent();
    /// Raised at the end of UpdateLogin(), with whether a new day began.
    static Event<bool>& OnLoginEvent();

private:
    static Task<> RunLogin(Owner session);

    void OnUpdate();
    void OnCurrencyUsed(Currency& currency, UnitApplyType applyType);
    void OnPauseChanged(bool paused);
    void Rest();

    /// Owns all that belongs to one user's records.
    std::optional<Trackable> session;
    std::vector<std::shared_ptr<RefreshableShop>> refreshableShops;
    std::vector<std::shared_ptr<Currency>> growableCurrencies;
    Timer nextDayLoginDT;
    Task<> login;
};

} // namespace zemko
