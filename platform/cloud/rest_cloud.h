#pragma once

namespace zemko {

/// Provides every cloud port in the current runtime, over REST and as GameAssets/CloudSettings.json
/// says. Nothing is sent until a port is used.
void ProvideRestCloud();

} // namespace zemko
