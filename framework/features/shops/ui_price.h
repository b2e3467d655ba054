#pragma once

#include "framework/data/definitions/currency_definition.h"
#include "platform/engine/scene/component.h"

#include <QColor>
#include <QUrl>

namespace zemko {

class Currency;

/// A price: the currency's icon and the amount, coloured by whether the user can pay it, or the
/// free text when it is 0. It shows nothing until a price is bound and the user has its currency,
/// and it does not follow the balance by itself: its owner calls UpdateUI().
class UIPrice : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currencyId MEMBER currencyId)
    Q_PROPERTY(QColor color MEMBER color NOTIFY coloursChanged)
    Q_PROPERTY(QColor cantPayColor MEMBER cantPayColor NOTIFY coloursChanged)
    Q_PROPERTY(int digit MEMBER digit)
    Q_PROPERTY(int precision MEMBER precision)
    /// The id of the text shown for a price of 0; without one, "Free".
    Q_PROPERTY(QString freeTerm MEMBER freeTerm)

    Q_PROPERTY(QString priceText MEMBER priceText NOTIFY changed)
    /// Picks `color` or `cantPayColor`.
    Q_PROPERTY(bool canPay MEMBER canPay NOTIFY changed)
    /// Empty while the price is free.
    Q_PROPERTY(QUrl icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(bool free MEMBER free NOTIFY changed)

public:
    void SetPrice(const zemko::PriceConfig& price);
    /// Binds a price in this view's currency when none is bound yet.
    void SetPriceValue(qint64 value);
    const std::optional<zemko::PriceConfig>& PriceConfig() const { return price; }

    /// False before a price is bound and for a currency that the user does not have.
    bool UserCanPay() const;
    /// None when the user has no such currency.
    std::shared_ptr<zemko::Currency> Currency() const;
    Q_INVOKABLE void UpdateUI();

signals:
    void changed();
    void coloursChanged();

private:
    int currencyId = -1;
    QColor color = Qt::white;
    QColor cantPayColor = Qt::red;
    int digit = 6;
    int precision = 0;
    QString freeTerm = "TXT_FREE";

    std::optional<zemko::PriceConfig> price;
    QString priceText;
    bool canPay = false;
    QUrl currencyIcon;
    QUrl icon;
    bool free = false;
};

} // namespace zemko
