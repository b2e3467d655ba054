#pragma once

namespace zemko {

/// Registers this folder's record types with LocalData, and lets the lower layers read the
/// profile's haptics switch. It loads no record. Call it once at start-up.
void RegisterFrameworkRecords();

} // namespace zemko
