#include "app/backend/manager/game_manager.h"

namespace vela {
namespace {

int CreditCapOf(SubscriptionPlan plan) {
    switch (plan) {
    case SubscriptionPlan::Weekly:
        return 1000;
    case SubscriptionPlan::Monthly:
        return 6000;
    case SubscriptionPlan::Yearly:
        return 100000;
    default:
        return 10;
    }
}

} // namespace

void GameManager::SetMaxcredit(int plan) {
    MaxCredit = CreditCapOf(static_cast<SubscriptionPlan>(plan));
}

} // namespace vela
