#pragma once

namespace zemko {

/// Lets the settings name the analytics vendors, and passes ad revenue on for attribution.
void RegisterTrackingVendors();

} // namespace zemko
