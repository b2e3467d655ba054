/*
 * Searches the configured ad lists by format or network; a search without a match gives null, and
 * the first of several matches wins.
 */
#include "framework/core/settings/ads_config.h"

namespace zemko {

OrderedMap<AdsType, FormatUsage> NetworkUsage::Formats() const {
    OrderedMap<AdsType, FormatUsage> byType;
    for (const FormatUsage& usage : formats)
        byType[usage.type] = usage;
    return byType;
}

const AdsFormatConfig* AdsPlatformConfig::FindAdsFormat(AdsType type) const {
    const auto found = std::ranges::find(formats, type, &AdsFormatConfig::type);
    // The pointer leads into `formats` itself, so it holds only until that vector changes.
    return found == formats.end() ? nullptr : &*found;
}

const AdsNetworkConfig* AdsConfig::FindAdsNetwork(AdsNetworkID id) const {
    const auto found = std::ranges::find(networks, id, &AdsNetworkConfig::id);
    return found == networks.end() ? nullptr : &*found;
}

} // namespace zemko
