/*
 * Matches an action that happened against stored patterns, argument by argument.
 */
#include "framework/data/definitions/actions.h"

namespace zemko {

bool ActionParam::Satify(int value) const {
    if (type == ActionParamType::None)
        return true;
    if (type == ActionParamType::IntValue)
        return value >= content;
    // A -1 on either side matches: content 5 accepts 5 and -1, but not 6.
    return content == -1 || value == -1 || value == content;
}

bool ActionDetail::Satify(const ActionData& data) const {
    return actionParams[0].Satify(data.arg1) && actionParams[1].Satify(data.arg2) &&
           actionParams[2].Satify(data.arg3);
}

bool ActionRequires::Satify(const ActionData& data) const {
    // An empty list of patterns matches nothing.
    return std::ranges::any_of(actions, [&](const auto& action) { return action.Satify(data); });
}

} // namespace zemko
