#pragma once

namespace zemko {

/// Joins the framework's layers to each other: record types, hooks and analytics. A program calls
/// it once, after providing the ports and before loading its first scene. It loads no record and
/// starts no service; the boot steps do that.
void StartFramework();

} // namespace zemko
