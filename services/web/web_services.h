#pragma once

#include "services/host/host.h"

namespace zemko::services {

/// Avatars, style icons and the pictures of the prompt search.
void AddArt(Host& host);
void AddPromptSearch(Host& host);
void AddTracking(Host& host);
void AddLeaderboard(Host& host);
/// Cross-promotion and the country look-up.
void AddPromotion(Host& host);
/// A short greeting in each configured voice.
void AddVoiceSamples(Host& host);

/// The services that ask for no sign-in.
inline void AddWebServices(Host& host) {
    AddArt(host);
    AddPromptSearch(host);
    AddTracking(host);
    AddLeaderboard(host);
    AddPromotion(host);
    AddVoiceSamples(host);
}

} // namespace zemko::services
