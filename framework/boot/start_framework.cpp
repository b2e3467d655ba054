/*
 * Registers the record types and vendor classes, provides the feature hooks and attaches the
 * analytics and interface code to the boot's events. Most of this only leaves callbacks and
 * factories behind, which the boot steps use later. It therefore has to run before the boot does:
 * TrackingManager::Init() looks up the vendor classes registered here.
 */
#include "framework/boot/start_framework.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/boot/framework_hooks.h"
#include "framework/cloud/social/game_social.h"
#include "framework/core/boot/boot_loader.h"
#include "framework/data/hub/core_handler.h"
#include "framework/data/records/framework_records.h"
#include "framework/features/gacha/user_gatcha.h"
#include "framework/features/quests/quest_progress_drawer.h"
#include "framework/features/quests/user_achievement.h"
#include "framework/features/quests/user_quest.h"
#include "framework/features/rewards/user_online_reward.h"
#include "framework/features/shops/user_shop.h"
#include "framework/features/tracks/user_arena.h"
#include "framework/features/tracks/user_progress.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/monetization/tracking/tracking_vendors.h"
#include "framework/ui/collect/collecting_manager.h"

namespace zemko {

void StartFramework() {
    RegisterFrameworkRecords();
    RegisterTrackingVendors();
    LocalData::Register<UserStore>();
    LocalData::Register<UserQuest>();
    LocalData::Register<UserAchievement>();
    LocalData::Register<UserOnlineReward>();
    LocalData::Register<UserShop>();
    LocalData::Register<UserArena>();
    LocalData::Register<UserProgress>();
    LocalData::Register<UserGatcha>();
    // Provided under the interface's type, so the lower layers ask for FeatureHooks and do not
    // depend on the class that implements it.
    Runtime::Current().Provide<FeatureHooks>(std::make_shared<FrameworkHooks>());
    // Subscribed before the first step starts, so that step is reported too. The target is a
    // static method, hence no owner.
    BootLoader::OnStepStarted().Add(nullptr, &TrackingManager::OnBootStep);
    // Wrapped in a lambda so that Ins() is called when the callback runs and not during this
    // set-up.
    CoreHandler::AddInitCallback([] { CollectingManager::Ins().Init(); });
    CoreHandler::AddInitCallback(&GameSocial::CheckInvitedByInviteLink);
    CoreHandler::AddInitCallback(&QuestProgressDrawer::Init);
    BootLoader::OnBootCompleted().Add(nullptr, [] { QuestProgressDrawer::Open(); });
}

} // namespace zemko
