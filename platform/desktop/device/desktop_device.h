#pragma once

namespace zemko {

/// Provides the desktop form of every device port to the current runtime.
void ProvideDesktopDevice();

} // namespace zemko
