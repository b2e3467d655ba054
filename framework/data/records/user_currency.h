#pragma once

#include "framework/data/records/currency.h"
#include "framework/data/remote/mirrored_record.h"

namespace zemko {

/// The user's balance of every defined currency. Its scopes are the currencies' names.
class UserCurrency : public MirroredRecord<UserCurrency> {
public:
    using CurrencyList = std::vector<std::shared_ptr<Currency>>;

    /// None when there is no such currency.
    static std::shared_ptr<Currency> Get(const QString& name);
    static std::shared_ptr<Currency> Get(int id);

    CurrencyList Currencies() const;
    CurrencyList GrowableCurrencies() const;
    void UpdateLogin();

    void NotifyCurrencyUsed(Currency& currency, UnitApplyType applyType) {
        OnCurrencyUsed(currency, applyType);
    }
    void NotifCurrencyAdded(Currency& currency, UnitApplyType applyType) {
        OnCurrencyAdded(currency, applyType);
    }
    /// Queues the balance for the cloud document.
    void OnCurrencyUpdated(Currency& currency, UnitApplyType applyType);

    Event<Currency&, UnitApplyType> OnCurrencyUsed;
    Event<Currency&, UnitApplyType> OnCurrencyAdded;

private:
    void OnLoad() override;
    void OnWillDeleted() override;
    void OnRemoteDataSync(FirestoreUserData& document) override;
    void OnRemoteDataCreated(FirestoreUserData& document) override;

    /// Also keeps those that the table has lost, in case they come back.
    OrderedMap<int, std::shared_ptr<Currency>> idMaps;
    QHash<QString, std::shared_ptr<Currency>> stringMaps;

    BOOST_DESCRIBE_CLASS(UserCurrency, (), (), (), (idMaps))
};

} // namespace zemko
