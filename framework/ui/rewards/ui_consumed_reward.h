/*
 * Shows what a grant gave, with a list view and a line view for its entries. Both keep the data
 * they were last given, so that callers can read it back.
 */
#pragma once

#include "framework/data/definitions/consumed_rewards.h"
#include "framework/ui/rewards/ui_reward.h"

namespace zemko {

/// One line of what a grant gave.
class UIConsumedReward : public RewardLineView, public BaseUIData<std::shared_ptr<ConsumedReward>> {
    Q_OBJECT
    QML_ELEMENT

public:
    // `line` must not be null, as its fields are read at once.
    void SetData(const std::shared_ptr<ConsumedReward>& line) override;
    const std::shared_ptr<ConsumedReward>& RewardResult() const { return result; }

private:
    std::shared_ptr<ConsumedReward> result;
};

class UIConsumedRewards : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container)

public:
    void SetData(const ConsumedRewards& granted);
    const ConsumedRewards& RewardResults() const { return results; }
    /// Also the hidden ones.
    std::vector<UIConsumedReward*> UIRewards() { return FindInTree<UIConsumedReward>(this); }

private:
    // The lines go into this item itself unless another container is set.
    QQuickItem* container = this;
    ConsumedRewards results;
    UIListContainer<std::shared_ptr<ConsumedReward>, UIConsumedReward> views;
};

} // namespace zemko
