#pragma once

#include <QStringList>

namespace zemko {

/// A list of product ids that is kept in the preferences, and so outlives a logout.
class PurchasedProducts {
public:
    /// Loads the list once. The other two call it themselves.
    static void InitProducts();
    static void AddProduct(const QString& productId);
    static bool ExistProduct(const QString& productId);
};

} // namespace zemko
