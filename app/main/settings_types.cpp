/*
 * Fills the engine's collection of settings types, which main() passes on as addSettingsTypes. It
 * reads no settings itself and keeps no state. A settings type that is missing from the list is
 * not covered by the early check of a --settings file, so a new type needs both its include and
 * its line here.
 */
#include "app/main/settings_types.h"

#include "app/backend/cheat/data_fake.h"
#include "app/backend/config/backend_settings.h"
#include "app/backend/config/game_config.h"
#include "framework/core/audio/sound_database.h"
#include "framework/core/settings/global_config.h"
#include "framework/core/settings/profiles.h"
#include "framework/core/settings/third_party_config.h"
#include "framework/data/definitions/achievement_asset.h"
#include "framework/data/definitions/arena_asset.h"
#include "framework/data/definitions/chest_asset.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/gatcha_asset.h"
#include "framework/data/definitions/iap_package_asset.h"
#include "framework/data/definitions/item_asset.h"
#include "framework/data/definitions/layer_asset.h"
#include "framework/data/definitions/navigation_asset.h"
#include "framework/data/definitions/online_reward_asset.h"
#include "framework/data/definitions/quest_asset.h"
#include "framework/data/definitions/reward_asset.h"
#include "framework/data/definitions/shop_asset.h"
#include "framework/data/definitions/stat_progress_asset.h"
#include "framework/data/definitions/unlock_content_asset.h"
#include "framework/data/definitions/user_property_asset.h"
#include "framework/features/leaderboard/leaderboard_rest_api.h"
#include "framework/ui/tutorial/tutorial_asset.h"
#include "platform/cloud/rest_call.h"
#include "platform/desktop/accounts/test_account_sheet.h"
#include "platform/desktop/device/device_settings.h"
#include "platform/desktop/store/test_store_account.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/net/net_settings.h"
#include "services/settings.h"

namespace vela {

using namespace zemko;

// The using directive opens zemko but not the namespaces inside it, which is why
// services::Settings keeps its prefix while the platform and framework types go without one.
void AddSettingsTypes(Assets::SettingsTypes& types) {
    // The types of this first group are added under a string given here. It need not match the C++
    // name: TestStoreSettings goes in as "TestStore" and services::Settings as "LocalServices".
    // Renaming a type therefore leaves its string as it was, and the string has to be changed by
    // hand if it is to follow.
    types.Add<EngineSettings>("EngineSettings");
    types.Add<NetSettings>("NetSettings");
    types.Add<CloudSettings>("CloudSettings");
    types.Add<DeviceSettings>("DeviceSettings");
    types.Add<TestStoreSettings>("TestStore");
    types.Add<TestAccounts>("TestAccounts");
    // The services read their overlay themselves, once they run.
    types.Add<services::Settings>("LocalServices");

    // From here on no string is passed, so the type alone identifies the entry. The framework's
    // types come first, and the app's own backend types close the list.
    types.Add<GlobalConfig>();
    types.Add<Profiles>();
    types.Add<ThirdPartyConfig>();
    types.Add<SoundDatabase>();
    types.Add<AchievementAsset>();
    types.Add<ArenaAsset>();
    types.Add<ChestAsset>();
    types.Add<GameDefinitionAsset>();
    types.Add<GatchaAsset>();
    types.Add<IAPPackageAsset>();
    types.Add<ItemAsset>();
    types.Add<LayerAsset>();
    types.Add<NavigationAsset>();
    types.Add<OnlineRewardAsset>();
    types.Add<QuestAsset>();
    types.Add<RewardAsset>();
    types.Add<ShopAsset>();
    types.Add<StatProgressAsset>();
    types.Add<UnlockContentAsset>();
    types.Add<UserPropertyAsset>();
    types.Add<LeaderboardSettings>();
    types.Add<TutorialAsset>();

    types.Add<BackendSettings>();
    types.Add<GameConfig>();
    types.Add<DataFakeSettings>();
}

} // namespace vela
