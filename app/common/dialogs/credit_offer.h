#pragma once

#include "app/backend/namespace.h"

#include <functional>

/// What a user who has run out of credit is offered, from whichever screen that turns out on.
namespace vela::CreditOffer {

/// "EarnReward" while rewarded ads are left, else "Subscription".
QString PopupName();
/// Opens that popup at once; the rewarded one runs `retry` once an ad has paid. False when the
/// scene has no such popup, so that the caller says in its own words that the credit ran out.
bool Show(std::function<void()> retry = {});

} // namespace vela::CreditOffer
