/*
 * Records the rating before opening the store's prompt, and keeps ads hidden while the dialog is
 * up.
 */
#include "app/common/dialogs/rating_dialog.h"

#include "app/backend/manager/game_manager.h"
#include "app/backend/records/user_save_data.h"
#include "framework/core/device/game_rating.h"

namespace vela {

void RatingDialog::Rating_Click() {
    Guarded([this] {
        UserSaveData::Ins().ratingDone = true;
        UserSaveData::Ins().Save();
        Hide();
        GameRating::Show();
    });
}

void RatingDialog::OnShow() {
    BasePopup::OnShow();
    GameManager::Ins().SetCurrAdsVisible(false);
}

void RatingDialog::OnHide() {
    BasePopup::OnHide();
    // The timer has no owner and its callback captures nothing, so the ads return even if the
    // dialog is gone by then.
    Clock::Ins().After(0.5, TimeBase::Real, [] { GameManager::Ins().SetCurrAdsVisible(true); });
}

} // namespace vela
