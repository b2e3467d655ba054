#include "examples/gallery/pages/accounts/accounts_demo.h"

#include "framework/data/records/user_social_data.h"

namespace vela {

using namespace zemko;

void AccountsDemo::ClaimInviteReward() {
    Guarded([this] {
        if (const ConsumedRewards* lines = GameSocial::ClaimInviteReward(); lines && granted)
            granted->SetData(*lines);
        emit invitesChanged();
    });
}

void AccountsDemo::OnEnable() {
    // The count is set after the reward is chosen, so one notice covers both.
    UserSocialData::Ins().Subscribe(
        "", WhileActive(), [this](BaseUserData&) { emit invitesChanged(); }, true);
}

} // namespace vela
