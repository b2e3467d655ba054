/*
 * Keeps a user's test purchases as one JSON list in the preferences. The constructor reads the
 * list once; Add() and Confirm() change it in memory and then write it back whole.
 */
#include "platform/desktop/store/test_store_account.h"

#include "platform/engine/storage/preferences.h"
#include "platform/ports/cloud/cloud_auth.h"

#include <QUuid>

namespace zemko {

const TestStoreSettings::Product* TestStoreSettings::Find(const QString& id) const {
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

TestStoreAccount::TestStoreAccount() {
    const auto* auth = Runtime::Current().Find<CloudAuth>();
    const auto user = auth ? auth->CurrentUser() : std::nullopt;
    // Completed before the read below, since Save() writes under the same key. Without a signed-in
    // user it is "test-store/guest".
    key += user ? user->userId : "guest";
    Guarded([this] {
        Json::ReadInto(Json::Parse(Preferences::Ins().GetString(key, "[]").toUtf8()), purchases);
    });
}

// The pointer leads into `purchases`, so it must not be kept across Add() or Confirm().
const TestStoreAccount::Purchase* TestStoreAccount::Find(const QString& productId) const {
    const auto found = std::ranges::find(purchases, productId, &Purchase::productId);
    return found == purchases.end() ? nullptr : &*found;
}

void TestStoreAccount::Add(const QString& productId, const QString& replacedId) {
    // When no purchase has `replacedId`, nothing is erased and the new one is just appended.
    std::erase_if(purchases, [&](const Purchase& each) { return each.productId == replacedId; });
    purchases.push_back({productId, QUuid::createUuid().toString(QUuid::WithoutBraces)});
    Save();
}

void TestStoreAccount::Confirm(const QString& productId, bool consumed) {
    const auto found = std::ranges::find(purchases, productId, &Purchase::productId);
    if (found == purchases.end())
        return;
    found->pending = false;
    // Erasing invalidates `found`, so the flag is set before it.
    if (consumed)
        purchases.erase(found);
    Save();
}

void TestStoreAccount::Save() const {
    Preferences::Ins().SetString(key, Json::Serialize(purchases));
}

} // namespace zemko
