#pragma once

namespace vela {

/// Tells the store of the app's record types, so that a logout deletes even those that this run has
/// not used.
void RegisterAppRecords();

} // namespace vela
