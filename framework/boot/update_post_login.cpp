/*
 * Applies the user's sound settings, connects button clicks to analytics and starts purchases, the
 * invite reward check and the update check. It completes without waiting for any results, and the
 * click handler stays connected afterwards.
 */
#include "framework/boot/update_post_login.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/cloud/social/game_social.h"
#include "framework/core/audio/soundy.h"
#include "framework/core/device/game_updator.h"
#include "framework/data/records/user_data.h"
#include "framework/monetization/purchases/iap_manager.h"

namespace zemko {

void UpdatePostLogin::OnStep() {
    // Only the muted case needs a call; with music on, the volume is left as it is.
    if (!UserData::MusicOn())
        Soundy::ToMute(Soundy::MusicParam(), 0);
    if (!UserData::SfxOn())
        Soundy::ToMute(Soundy::SfxParam(), 0);
    Buttons::Ins().clicked.Add(this, &UpdatePostLogin::OnButtonAction);
    IAPManager::Ins().Init();
    GameSocial::CheckRewardByInviteLink();
    GameUpdator::Ins().CheckForUpdate();
    Complete();
}

void UpdatePostLogin::OnButtonAction(const ButtonAction& action) {
    // Clicks of the category "General" are not reported.
    if (action.category != "General")
        TrackingManager::OnButtonClick(action.category, action.name);
}

} // namespace zemko
