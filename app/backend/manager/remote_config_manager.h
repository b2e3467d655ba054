/*
 * Names the remote values twice, as key strings and as enumerators, so that callers can ask for a
 * value without spelling its key.
 */
#pragma once

#include "app/backend/namespace.h"

/// The keys of the app's remote switches.
namespace vela::RemoteConfigDefine {

inline constexpr auto ENABLE_BANNER_ADS = "enable_banner_ads";
inline constexpr auto ENABLE_INTER_ADS = "enable_inter_ads";
inline constexpr auto ENABLE_BIG_NATIVE_ADS = "enable_big_native_ads";
inline constexpr auto ENABLE_SMALL_NATIVE_ADS = "enable_small_native_ads";
inline constexpr auto TIME_SHOW_INTER_ADS = "time_show_inter_ads";
inline constexpr auto ENABLE_RANDOM_ADS = "enable_random_ads";
inline constexpr auto INTERVAL_SHOW_INTER_ADS = "interval_show_inter_ads";

} // namespace vela::RemoteConfigDefine

namespace vela::RemoteConfigManager {

// The numeric values index the key array in IsRemoteStyleBool, so an added or moved enumerator
// needs the same change there.
enum class styleBool {
    ENABLE_BANNER_ADS,
    ENABLE_INTER_ADS,
    ENABLE_BIG_NATIVE_ADS,
    ENABLE_SMALL_NATIVE_ADS
};
// Matched by name in a switch, so the order is free here; a value without a case yields the
// caller's default.
enum class styleint { TIME_SHOW_INTER_ADS, ENABLE_RANDOM_ADS, INTERVAL_SHOW_INTER_ADS };

bool IsRemoteStyleBool(styleBool style, bool valueDefault);
/// ENABLE_RANDOM_ADS is always 1.
int IsRemoteStyleInt(styleint style, int valueDefault);

} // namespace vela::RemoteConfigManager
