/*
 * Lists currencies, stats and actions for the controls sheet and applies the changes made there.
 * Each read builds its list anew from the records or definitions. Each change runs through Change,
 * whose signal makes the bound lists and the time be read again.
 */
#include "examples/gallery/shell/gallery_controls.h"

#include "framework/data/definitions/user_property_asset.h"
#include "framework/data/hub/core_handler.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "services/local_services.h"

namespace vela {

using namespace zemko;

namespace {

QVariant Row(const BaseData& definition, const QString& value = {}) {
    return QVariantMap{{"id", definition.id}, {"name", definition.name}, {"value", value}};
}

} // namespace

QVariantList GalleryControls::Currencies() {
    QVariantList rows;
    for (const auto& currency : UserCurrency::Ins().Currencies())
        rows.append(Row(currency->Definition(), currency->ValueString()));
    return rows;
}

QVariantList GalleryControls::Stats() {
    QVariantList rows;
    for (const StatDefinition& stat : UserPropertyAsset::Ins().properties.stats)
        rows.append(Row(stat, UserData::Stat(stat.id).ToString()));
    return rows;
}

QVariantList GalleryControls::Actions() {
    QVariantList rows;
    for (const ActionDefinition& action : GameDefinitionAsset::Ins().actions)
        rows.append(Row(action));
    return rows;
}

QString GalleryControls::Now() {
    return QLocale::c().toString(Clock::Ins().Now(), "ddd d MMM, HH:mm");
}

void GalleryControls::AddCurrency(int id, int amount) {
    // An id without a record changes nothing, and changed is not emitted.
    if (const auto currency = UserCurrency::Get(id))
        Change([&] { currency->AddValue(amount); });
}

void GalleryControls::SetStat(int id, int value) {
    // The number is first converted to the type the stat holds now, so that setting it here does
    // not change that type.
    Change([&] { UserData::SetStat(id, StatValue(value).As(UserData::Stat(id).type())); });
}

void GalleryControls::ReportAction(int id, int argument) {
    Change([&] { CoreHandler::DoAction({.id = id, .arg1 = argument}, 1); });
}

void GalleryControls::MoveClock(int seconds) {
    // Both clocks move by the same seconds, the local one only if those services are found. The
    // login comes last, so that it sees the new time.
    Change([&] {
        Clock::Ins().SetNow(Clock::Ins().Now().addSecs(seconds));
        if (auto* local = Runtime::Current().Find<services::LocalServices>())
            local->clock.Advance(std::chrono::seconds(seconds));
        // The timer for the next day counts real time, which has not moved.
        CoreHandler::Ins().DoLogin();
    });
}

// The signal comes after the change, so that bindings read the new values.
void GalleryControls::Change(const std::function<void()>& change) {
    Guarded(change);
    emit changed();
}

} // namespace vela
