/*
 * Puts one currency's balance on screen and follows its record only while the component is
 * enabled. Ordinary changes redraw everything through UpdateUI(), while a gain played by a collect
 * handler arrives frame by frame through ShowLastValueWithPercent(). Both paths end in
 * ShowValue(), which formats the number and signals QML.
 */
#include "framework/features/shops/ui_currency.h"

#include "framework/core/util/number_ext.h"
#include "framework/data/records/user_currency.h"
#include "framework/ui/collect/collecting_manager.h"
#include "platform/engine/scene/property.h"

namespace zemko {

std::shared_ptr<Currency> UICurrency::Currency() const {
    return UserCurrency::Get(currencyId);
}

void UICurrency::OnEnable() {
    UpdateUI();
    if (const auto currency = Currency())
        currency->Subscribe(this, true);
}

void UICurrency::OnDisable() {
    if (const auto currency = Currency())
        currency->Unsubscribe(this);
}

void UICurrency::OnNotify(IObservable&, const QStringList&) {
    const auto currency = Currency();
    // The flying units bring the number up as they land.
    if (currency && CollectingManager::Ins().AllowCollect && CollectHandlerListening &&
        currency->Modifier() > 0)
        return;
    UpdateUI();
}

void UICurrency::UpdateUI() {
    const auto currency = Currency();
    if (!currency)
        return;
    icon = currency->Icon().Url();
    // At the maximum nothing more grows, so the countdown is hidden as well.
    growing = currency->GrowOverTime() && currency->Value() < currency->GrowMaxValue();
    if (growCountdown) {
        growCountdown->setVisible(growing);
        if (growing)
            growCountdown->StartWithDuration(static_cast<float>(currency->LastSeconds()));
    }
    ShowValue(currency->Value());
}

void UICurrency::ShowLastValue() {
    if (const auto currency = Currency())
        ShowValue(currency->LastValue());
}

void UICurrency::ShowLastValueWithPercent(float percent) {
    // The percent is a fraction of the last change: from 100 with a gain of 50, 0.5 shows 125. The
    // floor keeps a negative balance off the screen.
    if (const auto currency = Currency())
        ShowValue(std::max(0.0, currency->LastValue() + currency->Modifier() * percent));
}

void UICurrency::ShowValue(double value) {
    valueText = NumberExt::ToShortString(value, digit);
    emit changed();
}

} // namespace zemko
