/*
 * Connects the user's records to their cloud document and fetches it, or completes at once when
 * remote storage is off. OnStep() sets the factory, lets the records create their updaters and
 * only then starts the fetch, so they are ready when the document arrives. The document is found
 * by the user id, so the sign-in step must have run before.
 */
#include "framework/boot/sync_remote_data.h"

#include "framework/boot/authenticate_user.h"
#include "framework/core/settings/global_config.h"
#include "framework/data/records/user_currency.h"
#include "framework/data/records/user_data.h"
#include "framework/data/records/user_inventory.h"
#include "framework/data/records/user_tutorial.h"
#include "framework/features/quests/user_quest.h"
#include "framework/features/rewards/user_online_reward.h"
#include "framework/features/shops/user_shop.h"
#include "framework/features/tracks/user_arena.h"
#include "framework/features/tracks/user_progress.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/ui/screens/failure_text.h"

namespace zemko {

void SyncRemoteData::OnStep() {
    if (!GlobalConfig::Ins().StoreRemoteData()) {
        Complete();
        return;
    }
    // Comes before the updaters and the fetch, which both work with the remote document.
    RemoteDataManager::SetFactory<FirestoreUserData>(std::make_shared<Firestore>());
    // The records take over the document in this order.
    UserCurrency::Ins().CreateRemoteUpdater();
    UserData::Ins().CreateRemoteUpdater();
    UserProgress::Ins().CreateRemoteUpdater();
    UserInventory::Ins().CreateRemoteUpdater();
    UserQuest::Ins().CreateRemoteUpdater();
    UserShop::Ins().CreateRemoteUpdater();
    UserOnlineReward::Ins().CreateRemoteUpdater();
    UserArena::Ins().CreateRemoteUpdater();
    UserStore::Ins().CreateRemoteUpdater();
    UserTutorial::Ins().CreateRemoteUpdater();
    FetchDocument();
}

StepTask SyncRemoteData::FetchDocument() {
    co_await Delay(0.2, TimeBase::Real);
    try {
        // The id is read after the pause, at the moment of the call, and serves as the document's
        // key within "Users".
        co_await RemoteDataManager::GetOrCreate<FirestoreUserData>("Users", UserData::UserId());
    } catch (const CloudError& error) {
        // Asked before the kind of error matters: if the session has ended, that call has already
        // completed this step, and nothing more may be done here.
        if (AuthenticateUser::ReturnWhenSignedOut(*this))
            co_return;
        // Asking again would only fetch the same answer: the step stops here, and says why.
        if (error.TooLarge())
            co_return onStatusUpdate(TooLargeText());
        // Rethrown so that Complete() below is not reached and the boot does not go on without the
        // document.
        throw;
    } catch (...) {
        // Failures that are not a CloudError can also come from an ended session, so they get the
        // same check.
        if (AuthenticateUser::ReturnWhenSignedOut(*this))
            co_return;
        throw;
    }
    Complete();
}

} // namespace zemko
