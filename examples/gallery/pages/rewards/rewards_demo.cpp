/*
 * Shows live counters for the user's records and runs the claim of a sample reward bundle. A claim
 * consumes the bundle, which changes the records; the counters subscribe to those and refresh
 * their text. RewardsDemo also puts its tooltip handlers into the shared Tooltip object for as
 * long as the page exists.
 */
#include "examples/gallery/pages/rewards/rewards_demo.h"

#include "framework/core/util/number_ext.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "framework/data/records/user_inventory.h"
#include "framework/data/rewards/reward_consumer.h"
#include "framework/ui/rewards/tooltip.h"
#include "platform/engine/scene/property.h"

namespace vela {

using namespace zemko;

namespace {

// Holds one entry of each kind. The stat is the one that QuestsDemo::FindStar raises, so both
// pages change the same value.
constexpr auto kBundle = R"({
    "chests": [{"contentId": 9520, "useKey": true}],
    "currencies": [{"contentId": 1002, "amount": 250}],
    "items": [{"contentId": 9511, "definitionId": 9510, "amount": 3}],
    "stats": [{"contentId": 9501, "displayName": "Stars", "value": 10, "applyType": "Addition"}]})";
constexpr auto kLockedBundle = R"({"currencies": [{"contentId": 1004, "amount": 40}]})";

void ShowName(QQuickItem* target, const BaseData& record) {
    BaseTooltip::ShowWithParams("RewardTooltip", target, {StringExt::SplitTitleCase(record.name)});
}

} // namespace

std::shared_ptr<Currency> DemoCounter::Currency() const {
    return UserCurrency::Get(currencyId);
}

void DemoCounter::ShowLastValueWithPercent(float percent) {
    // With a last value of 100 and a modifier of 50, 0 shows 100, 0.5 shows 125 and 1 shows 150.
    UpdateText(
        NumberExt::ToShortString(Currency()->LastValue() + Currency()->Modifier() * percent, 6));
}

void DemoCounter::UpdateText(const QString& value) {
    SetProperty(this, text, value, &DemoCounter::textChanged);
}

void DemoCounter::OnEnable() {
    const auto refresh = [this](BaseUserData&) { Refresh(); };
    // The order of these checks must match Refresh, or the counter would listen to one record and
    // show another.
    if (const auto currency = Currency()) {
        currency->Subscribe(WhileActive(), refresh);
    } else if (statId != -1) {
        UserData::Ins().Subscribe(QString::number(statId), WhileActive(), refresh, true);
    } else {
        // An unset id is -1, so the larger one is the one that was set: 9511 and -1 give 9511.
        UserInventory::Ins().Subscribe(QString::number(std::max(itemId, chestId)), WhileActive(),
                                       refresh, true);
    }
}

void DemoCounter::Refresh() {
    if (const auto currency = Currency()) {
        // A gain leaves the old text alone while a collect handler is listening, so that the
        // number can count up from there. The first fill, a loss or an unchanged value is written
        // at once.
        if (text.isEmpty() || !CollectHandlerListening || currency->Modifier() <= 0)
            UpdateText(NumberExt::ToShortString(currency->Value(), 6));
    } else if (statId != -1) {
        UpdateText(UserData::Stat(statId).ToString());
    } else if (const auto item = UserInventory::Find(itemId)) {
        UpdateText(QString::number(item->Amount()));
    } else {
        const auto key = UserInventory::FindChestKey(chestId);
        // A chest without a key record shows 0.
        UpdateText(QString::number(key ? key->Amount() : 0));
    }
}

void RewardsDemo::OfferAgain() {
    offer->SetCanClaim(true);
    offer->SetClaimed(false);
}

void RewardsDemo::OnCreate() {
    Tooltip& tooltips = Tooltip::Ins();
    tooltips.requestChestTooltip = ShowName;
    tooltips.requestCurrencyTooltip = ShowName;
    tooltips.requestItemTooltip = ShowName;

    const auto bundle = Json::Deserialize<RewardDetail>(kBundle);
    offer->SetReward(bundle);
    // The bundle is captured by value, because the handler outlives this method.
    offer->onClaimClicked = [this, bundle] {
        // Closed before the rewards are consumed, so the offer already counts as claimed when the
        // records change.
        offer->SetCanClaim(false);
        offer->SetClaimed(true);
        ConsumedRewards lines = *RewardConsumer::ConsumeReward(bundle);
        // A stat's line has no name, icon or amount to show.
        std::erase_if(lines.list, [](const auto& line) { return line->Type == RewardType::Stat; });
        granted->SetData(lines);
    };
    OfferAgain();

    lockedOffer->SetReward(Json::Deserialize<RewardDetail>(kLockedBundle));
    lockedOffer->SetUnlocked(false);
}

void RewardsDemo::OnDestroy() {
    // Resets the whole shared object, not just the three handlers set in OnCreate.
    Tooltip::Ins() = {};
}

} // namespace vela
