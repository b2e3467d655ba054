/*
 * Declares the counter, the offer page and the tooltip that the rewards page is built from. QML
 * sets one id on a counter, which then follows that record, and gives RewardsDemo the nodes that
 * it fills when it is created. The tooltip gets its text as a screen parameter.
 */
#pragma once

#include "framework/ui/collect/counters.h"
#include "framework/ui/rewards/ui_consumed_reward.h"
#include "framework/ui/screens/base_tooltip.h"

namespace vela {

/// Shows a currency, a stat, an item or a chest's keys, whichever id is set.
class DemoCounter : public zemko::Component,
                    public zemko::ICurrencyCounter,
                    public zemko::IStatCounter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currencyId MEMBER currencyId)
    Q_PROPERTY(int statId MEMBER statId)
    Q_PROPERTY(int itemId MEMBER itemId)
    Q_PROPERTY(int chestId MEMBER chestId)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

public:
    std::shared_ptr<zemko::Currency> Currency() const override;
    // Shows the value from before the last change, since 0 percent of the modifier is added.
    void ShowLastValue() override { ShowLastValueWithPercent(0); }
    void ShowLastValueWithPercent(float percent) override;
    int Stat() const override { return statId; }
    void UpdateText(const QString& value) override;

signals:
    void textChanged();

private:
    void OnEnable() override;
    void Refresh();

    // -1 means unset. If several ids are set, a currency that is found wins, then the stat, then
    // the item, then the chest.
    int currencyId = -1;
    int statId = -1;
    int itemId = -1;
    int chestId = -1;
    // Empty until the first update, which Refresh takes as a sign to write the value at once.
    QString text;
};

/// Offers one bundle with every kind of reward, and installs the tooltips for it.
class RewardsDemo : public zemko::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::UIBaseRewardNode* offer MEMBER offer)
    Q_PROPERTY(zemko::UIBaseRewardNode* lockedOffer MEMBER lockedOffer)
    Q_PROPERTY(zemko::UIConsumedRewards* granted MEMBER granted)

public:
    Q_INVOKABLE void OfferAgain();

private:
    void OnCreate() override;
    void OnDestroy() override;

    // These three come from QML and must be set before OnCreate, which uses the two offers without
    // checking them.
    zemko::UIBaseRewardNode* offer = nullptr;
    zemko::UIBaseRewardNode* lockedOffer = nullptr;
    zemko::UIConsumedRewards* granted = nullptr;
};

class RewardTooltip : public zemko::BaseTooltip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)

signals:
    void textChanged();

private:
    void SetParams(const zemko::ScreenParams& params) override {
        // Written through the property system, so that textChanged is emitted; a plain assignment
        // would leave bindings stale.
        setProperty("text", params.at(0).As<QString>());
    }

    QString text;
};

} // namespace vela
