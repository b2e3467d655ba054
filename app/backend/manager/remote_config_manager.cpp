/*
 * Turns a switch's enum value into its remote key and asks RemoteConfig for it, handing over the
 * caller's default.
 */
#include "app/backend/manager/remote_config_manager.h"

#include "framework/cloud/config/remote_config.h"

namespace vela::RemoteConfigManager {

bool IsRemoteStyleBool(styleBool style, bool valueDefault) {
    using namespace RemoteConfigDefine;
    // The order must match styleBool, whose value is the index: ENABLE_INTER_ADS is 1 and picks
    // keys[1]. A value beyond the array, such as one cast from an integer, gives the default.
    constexpr std::array keys{ENABLE_BANNER_ADS, ENABLE_INTER_ADS, ENABLE_BIG_NATIVE_ADS,
                              ENABLE_SMALL_NATIVE_ADS};
    const auto index = static_cast<std::size_t>(style);
    return index < keys.size() ? RemoteConfig::GetBool(keys[index], valueDefault) : valueDefault;
}

int IsRemoteStyleInt(styleint style, int valueDefault) {
    switch (style) {
    case styleint::TIME_SHOW_INTER_ADS:
        return RemoteConfig::GetInt(RemoteConfigDefine::TIME_SHOW_INTER_ADS, valueDefault);
    case styleint::ENABLE_RANDOM_ADS:
        return 1;
    case styleint::INTERVAL_SHOW_INTER_ADS:
        return RemoteConfig::GetInt(RemoteConfigDefine::INTERVAL_SHOW_INTER_ADS, valueDefault);
    }
    return valueDefault;
}

} // namespace vela::RemoteConfigManager
