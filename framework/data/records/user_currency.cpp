/*
 * Holds the user's currencies by id and by name and mirrors their balances to the cloud document.
 * OnLoad() fills both maps and listens to the record's own two events, so a spend or gain from
 * Currency::AddValue() is queued for the cloud. Balances that come down go through SetValue(),
 * which raises neither event, so they are not queued back.
 */
#include "framework/data/records/user_currency.h"

namespace zemko {

std::shared_ptr<Currency> UserCurrency::Get(const QString& name) {
    return Ins().stringMaps.value(name);
}

std::shared_ptr<Currency> UserCurrency::Get(int id) {
    const auto currency = Ins().idMaps.ValueOr(id);
    // Undefined currencies stay hidden, because Currency::Definition() dereferences the table
    // entry.
    return currency && currency->IsDefined() ? currency : nullptr;
}

UserCurrency::CurrencyList UserCurrency::Currencies() const {
    CurrencyList currencies = idMaps.Values();
    std::erase_if(currencies, std::not_fn(&Currency::IsDefined));
    return currencies;
}

UserCurrency::CurrencyList UserCurrency::GrowableCurrencies() const {
    CurrencyList currencies = Currencies();
    std::erase_if(currencies, std::not_fn(&Currency::GrowOverTime));
    return currencies;
}

void UserCurrency::UpdateLogin() {
    for (const auto& currency : GrowableCurrencies())
        currency->UpdateLogin();
}

void UserCurrency::OnCurrencyUpdated(Currency& currency, UnitApplyType) {
    // RemoteData() may be null, and then nothing is queued.
    if (FirestoreUserData* document = RemoteData())
        document->SetEntry("Currencies", document->Currencies, currency.Id(), currency.Value());
}

void UserCurrency::OnLoad() {
    for (const auto& definition : GameDefinitionAsset::Ins().currencies) {
        // Indexing creates an empty entry for a new id, which is then filled; a saved currency
        // keeps its balance.
        if (auto& currency = idMaps[definition.id]; !currency) {
            currency = std::make_shared<Currency>(definition);
            dirty = true;
        }
    }
    // Runs after the loop above, so that newly added currencies can be found by name too.
    for (const auto& currency : Currencies())
        stringMaps.insert(currency->Name(), currency);
    OnCurrencyUsed.Add(this, &UserCurrency::OnCurrencyUpdated);
    OnCurrencyAdded.Add(this, &UserCurrency::OnCurrencyUpdated);
}

void UserCurrency::OnWillDeleted() {
    BaseUserData::OnWillDeleted();
    // A view may hold a currency for longer, and its growth must not reach the next account.
    for (const auto& currency : idMaps.Values())
        currency->ReleaseOwned();
}

void UserCurrency::OnRemoteDataSync(FirestoreUserData& document) {
    // A document without balances is filled from the local ones.
    if (!document.Currencies)
        return OnRemoteDataCreated(document);
    for (const auto& [id, balance] : IdMap<double>(*document.Currencies)) {
        if (const auto currency = Get(id); currency && currency->Definition().sync)
            currency->SetValue(balance);
    }
}

void UserCurrency::OnRemoteDataCreated(FirestoreUserData& document) {
    document.Currencies.emplace();
    for (const auto& currency : Currencies())
        (*document.Currencies)[currency->Id()] = currency->Value();
    document.AddRequests("Currencies", *document.Currencies);
}

} // namespace zemko
