#pragma once

#include "framework/core/observer.h"
#include "framework/ui/collect/counters.h"
#include "framework/ui/widgets/ui_count_down_time.h"

#include <QUrl>

namespace zemko {

/// The user's balance of one currency, with the time to its next grown unit. While a collect
/// handler plays a gain towards it, the handler moves the number and a gain does not.
class UICurrency : public Component, public IObserver, public ICurrencyCounter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currencyId MEMBER currencyId)
    Q_PROPERTY(int digit MEMBER digit)
    Q_PROPERTY(zemko::UICountDownTime* growCountdown MEMBER growCountdown)

    Q_PROPERTY(QUrl icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(QString valueText MEMBER valueText NOTIFY changed)
    Q_PROPERTY(bool growing MEMBER growing NOTIFY changed)

public:
    std::shared_ptr<zemko::Currency> Currency() const override;
    void OnNotify(IObservable& record, const QStringList& scopes) override;
    void UpdateUI();
    void ShowLastValue() override;
    void ShowLastValueWithPercent(float percent) override;

signals:
    void changed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowValue(double value);

    int currencyId = -1;
    int digit = 8;
    UICountDownTime* growCountdown = nullptr;

    QUrl icon;
    QString valueText;
    bool growing = false;
};

} // namespace zemko
