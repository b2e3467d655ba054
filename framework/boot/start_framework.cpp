#include "framework/boot/start_framework.h"

#include "framework/analytics/tracking_manager.h"
#include "framework/boot/framework_hooks.h"
#include "framework/cloud/social/game_social.h"
#include "framework/core/boot/boot_loader.h"
#include "framework/data/hub/core_handler.h"
#include "framework/data/records/framework_records.h"
#include "framework/features/gacha/user_gatcha.h"
#include "framework/monetization/offers/user_store.h"
#include "framework/monetization/tracking/tracking_vendors.h"
#include "framework/ui/collect/collecting_manager.h"

namespace zemko {

void StartFramework() {
    RegisterFrameworkRecords();
    RegisterTrackingVendors();
    LocalData::Register<UserStore>();
    LocalData::Register<UserGatcha>();
    Runtime::Current().Provide<FeatureHooks>(std::make_shared<FrameworkHooks>());
    BootLoader::OnStepStarted().Add(nullptr, &TrackingManager::OnBootStep);
    CoreHandler::AddInitCallback([] { CollectingManager::Ins().Init(); });
    CoreHandler::AddInitCallback(&GameSocial::CheckInvitedByInviteLink);
}

} // namespace zemko
