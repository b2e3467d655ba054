/*
 * Keeps a list of product ids in memory and writes all of it to the preferences, as a JSON array,
 * on each addition.
 */
#include "framework/monetization/purchases/purchased_products.h"

#include "platform/base/json.h"
#include "platform/engine/storage/preferences.h"

#include <QJsonDocument>

namespace zemko {
namespace {

constexpr auto kKey = "zemkos-products";

struct State : Service<State> {
    State() {
        const QByteArray stored = Preferences::Ins().GetString(kKey).toUtf8();
        // Text that does not parse gives an empty list. An entry that is not a string becomes
        // null, which keeps its place but matches no id.
        for (const QJsonValue entry : QJsonDocument::fromJson(stored).array())
            products.append(entry.isString() ? entry : QJsonValue());
    }

    QJsonArray products;
};

} // namespace

void PurchasedProducts::InitProducts() {
    State::Ins();
}

void PurchasedProducts::AddProduct(const QString& productId) {
    QJsonArray& products = State::Ins().products;
    // Duplicates are not filtered out, so an id added twice is stored twice.
    products.append(productId);
    QStringList lines;
    for (const QJsonValue product : std::as_const(products))
        lines.append("  " + QString::fromUtf8(Json::Print(product)));
    Preferences::Ins().SetString(kKey, "[\n" + lines.join(",\n") + "\n]");
}

bool PurchasedProducts::ExistProduct(const QString& productId) {
    return State::Ins().products.contains(productId);
}

} // namespace zemko
