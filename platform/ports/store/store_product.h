#pragma once

#include <QString>

#include <boost/describe.hpp>

namespace zemko {

BOOST_DEFINE_ENUM_CLASS(ProductType, Consumable, NonConsumable, Subscription)

struct ProductDefinition {
    QString id;
    QString storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    QString localizedTitle;
    QString localizedPriceString;
    double localizedPrice = 0;
    QString isoCurrencyCode;
};

/// An entry of the store's catalogue.
struct StoreProduct {
    bool HasReceipt() const { return !receipt.isEmpty(); }

    ProductDefinition definition;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    QString transactionID;
    /// A JSON object with the key "TransactionID". It proves the purchase: never log it.
    QString receipt;
};

} // namespace zemko
