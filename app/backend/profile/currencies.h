#pragma once

#include "app/backend/namespace.h"
#include "framework/data/records/user_currency.h"
#include "platform/base/type_name.h"

namespace vela {

/// Short access to the currency that is named like the class `Self`. It is looked up on each use,
/// so after a logout it is the new record's.
template <class Self>
struct CurrencyFacade {
    /// Throws when the game definitions have no such currency.
    static std::shared_ptr<zemko::Currency> Currency() {
        auto currency = UserCurrency::Get(SimpleTypeName<Self>());
        if (!currency)
            throw Error("There is no currency " + SimpleTypeName<Self>());
        return currency;
    }

    static double Value() { return Currency()->Value(); }
    static void AddValue(double value, bool save = true) {
        Currency()->AddValue(value, save, UnitApplyType::Single);
    }
    static void SetValue(double value) { Currency()->SetValue(value); }

    static void Subscribe(IObserver* observer, bool first = false) {
        Currency()->Subscribe(observer, first);
    }
    static void Unsubscribe(IObserver* observer) { Currency()->Unsubscribe(observer); }
};

/// The AI credit. The backend holds the balance, and this is its last word on it.
struct TokenCredit : CurrencyFacade<TokenCredit> {};
struct CoinAiQuiz : CurrencyFacade<CoinAiQuiz> {};
struct Cash : CurrencyFacade<Cash> {};
struct Coin : CurrencyFacade<Coin> {};
struct Diamond : CurrencyFacade<Diamond> {};
struct Exp : CurrencyFacade<Exp> {};
struct Live : CurrencyFacade<Live> {};
struct Money : CurrencyFacade<Money> {};
struct Vip : CurrencyFacade<Vip> {};

} // namespace vela
