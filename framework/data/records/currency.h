#pragma once

#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/records/unit_apply_type.h"
#include "framework/data/store/base_user_data.h"
#include "framework/data/time/synchronizable_time.h"

namespace zemko {

/// The user's balance of one currency, between 0 and its maximum. One that grows over time gains a
/// unit for each period, up to its growth cap.
class Currency : public Trackable {
public:
    Currency() = default;
    explicit Currency(const CurrencyDefinition& definition);

    int Id() const { return id; }
    /// False for a saved currency that the table no longer has. UserCurrency hands out none such.
    bool IsDefined() const;
    const CurrencyDefinition& Definition() const;
    QString Name() const { return Definition().name; }
    Sprite Icon() const { return Definition().icon; }
    double MaxValue() const { return Definition().maxValue; }
    bool GrowOverTime() const { return Definition().growOverTime; }
    int GrowMaxValue() const { return Definition().growMaxValue; }

    double Value() const { return value; }
    /// The balance before the last AddValue(), and what that call really changed.
    double LastValue() const { return lastValue; }
    double Modifier() const { return modifier; }
    /// Seconds until the next unit grows.
    double LastSeconds() const { return growTime.DiffSeconds(); }
    QString ValueString() const;
    QString ToString() const { return name; }

    /// A gain or a spend: raises the record's event and reports it to analytics.
    void AddValue(double change, bool forceSave = true,
                  UnitApplyType applyType = UnitApplyType::Single);
    /// A balance from outside: observers are told, and nothing else happens.
    void SetValue(double balance);
    void DirtyAndNotify();

    /// An observer or handler is also called at once.
    void Subscribe(IObserver* observer, bool first = false) {
        Record().Subscribe(observer, first, {name});
    }
    template <class Receiver, class Handler>
        requires std::invocable<Handler, Receiver, BaseUserData&> ||
                 std::invocable<Handler, BaseUserData&>
    void Subscribe(Receiver receiver, Handler handler) {
        Record().Subscribe(name, receiver, handler, true);
    }
    void Unsubscribe(IObserver* observer);
    template <class Receiver, class Method>
    void Unsubscribe(Receiver* receiver, Method method) {
        Record().Unsubscribe(name, receiver, method);
    }

    /// Refreshes the growth deadline.
    void UpdateLogin();
    /// Starts a full period when the last change took the balance below the growth cap.
    Task<> UpdateGrowTime();
    /// Adds what has grown since the deadline.
    Task<> UpdateGrow();

    /// Set by every AddValue(), for whoever wants to clear it.
    bool NewValueChanged = false;

private:
    static BaseUserData& Record();

    Task<> Grow();
    Task<bool> Attempt(Task<> timerWork);

    int id = 0;
    /// The scope that it notifies.
    QString name;
    double value = 0;
    double lastValue = 0;
    SynchronizableTime growTime;

    double modifier = 0;
    /// How many growth steps and timer restarts are waiting for the server.
    int updatingGrowValue = 0;

    BOOST_DESCRIBE_CLASS(Currency, (), (), (), (id, name, value, lastValue, growTime))
};

} // namespace zemko
