#pragma once

#include "platform/base/json.h"

namespace zemko {

/// What the test store sells, from GameAssets/TestStore.json.
struct TestStoreSettings {
    struct Product {
        QString id;
        QString title;
        double price = 0;
        /// Follows the price of a subscription, such as "per month".
        QString period;
        /// The backend's number for the plan that this product is.
        std::optional<int> plan;
        bool available = true;

        BOOST_DESCRIBE_CLASS(Product, (), (id, title, price, period, plan, available), (), ())
    };

    const Product* Find(const QString& id) const;

    QString currency = "USD";
    QString currencySymbol = "$";
    QString subscriptionUrl;
    /// Starts the run as if this product had been tapped among the App Store's promotions.
    QString promotedProduct;
    std::vector<Product> products;
};
BOOST_DESCRIBE_STRUCT(TestStoreSettings, (),
                      (currency, currencySymbol, subscriptionUrl, promotedProduct, products))

/// The signed-in user's purchases at the test store. They are kept in the preferences.
class TestStoreAccount {
public:
    struct Purchase {
        QString productId;
        QString transactionId;
        /// The app has not confirmed it yet.
        bool pending = true;

        BOOST_DESCRIBE_CLASS(Purchase, (), (productId, transactionId, pending), (), ())
    };

    TestStoreAccount();

    const std::vector<Purchase>& Purchases() const { return purchases; }
    const Purchase* Find(const QString& productId) const;

    /// A new pending purchase, in the place of the one of `replacedId`.
    void Add(const QString& productId, const QString& replacedId);
    /// What has been `consumed` can be bought again.
    void Confirm(const QString& productId, bool consumed);

private:
    void Save() const;

    QString key = "test-store/";
    std::vector<Purchase> purchases;
};

} // namespace zemko
