/*
 * Turns reward data into the texts, pictures and flags that QML binds to. The line views store the
 * reward and pass its parts to ShowLine, which replaces everything shown before; the stored reward
 * later serves ShowInfo. A track node holds its markers and forwards a claim to its handler, but
 * only while `canClaim` is set.
 */
#include "framework/ui/rewards/ui_reward.h"

#include "framework/core/util/string_ext.h"
#include "framework/ui/rewards/tooltip.h"
#include "platform/engine/scene/property.h"

namespace zemko {

void RewardLineView::ShowLine(const QString& name, const QString& amount, const Sprite& picture,
                              const ContentView& view) {
    // Hidden first, so that the old copy is not seen beside the new one should it outlive this
    // call.
    if (templateCopy) {
        templateCopy->setVisible(false);
        Destroy(templateCopy);
    }
    // The content's own view needs a holder to go in. Without a holder or a resulting copy, the
    // plain icon is shown.
    templateCopy = templateHolder ? view.Instantiate(templateHolder) : nullptr;
    icon = templateCopy ? QUrl() : picture.Url();
    nameText = StringExt::ToLocalized(name);
    amountText = amount;
    emit changed();
}

void UIReward::SetData(const RewardObject& line) {
    reward = line;
    const bool named = !nameTextForStatOnly || line.type == RewardType::Stat;
    ShowLine(named ? line.DisplayName() : QString(), Prefixed(line.AmountString()), line.Icon(),
             line.ViewTemplate());
    // Worked out only now: a handler installed later shows up at the next call.
    SetProperty(this, hasInfo, Tooltip::HasHandlerFor(line.type), &UIReward::hasInfoChanged);
}

void UIReward::SetData(const CurrencyReward& currency) {
    reward = currency;
    ShowLine(currency.DisplayName(), currency.AmountString(), currency.Icon());
}

void UIReward::SetData(const ItemReward& item) {
    reward = item;
    // With `prefixX`, both ends get the prefix: an amount of 5 at probability 0.5 reads "x0 ~ x5".
    const QString orNothing = item.probability < 1 ? Prefixed("0 ~ ") : QString();
    ShowLine(item.DisplayName(), orNothing + Prefixed(item.AmountString()), item.Icon());
}

void UIReward::ShowInfo(QQuickItem* infoButton) {
    Guarded([&] { Tooltip::ShowReward(reward, infoButton); });
}

void UIRewardDetail::SetData(const zemko::RewardDetail& bundle) {
    detail = bundle;
    views.SetList(container, detail.rewards());
}

// The three markers are independent, and setting one leaves the others as they are. They share one
// change signal.
void UIBaseRewardNode::SetUnlocked(bool value) {
    SetProperty(this, unlocked, value, &UIBaseRewardNode::markersChanged);
}

void UIBaseRewardNode::SetCanClaim(bool value) {
    SetProperty(this, canClaim, value, &UIBaseRewardNode::markersChanged);
}

void UIBaseRewardNode::SetClaimed(bool value) {
    SetProperty(this, claimed, value, &UIBaseRewardNode::markersChanged);
}

void UIBaseRewardNode::Claim() {
    if (canClaim)
        Guarded([this] { OnClaimClicked(); });
}

void UIBaseRewardNode::OnClaimClicked() {
    // A copy, since the handler may well set the node up anew.
    if (const auto handler = onClaimClicked)
        handler();
}

} // namespace zemko
