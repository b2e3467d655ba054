/*
 * Fills the views of a grant's result: the list keeps the result and passes its entries to the
 * line views, which format them.
 */
#include "framework/ui/rewards/ui_consumed_reward.h"

#include "framework/core/util/number_ext.h"

namespace zemko {

void UIConsumedReward::SetData(const std::shared_ptr<ConsumedReward>& line) {
    result = line;
    ShowLine(line->Name, 'x' + NumberExt::ToShortString(line->Amount, 6), line->Icon,
             line->ViewTemplate);
}

void UIConsumedRewards::SetData(const ConsumedRewards& granted) {
    results = granted;
    views.SetList(container, results.list);
}

} // namespace zemko
