#pragma once

namespace vela {

/// Where the local services keep their data, within the data folder.
constexpr char kServicesFolder[] = "services";

/// Provides the cloud ports, and gives "{local}" in addresses its meaning by the launch profile.
/// When that asks for the local services, they run for as long as the runtime lives; services that
/// the runtime was given already are used as they are.
void ConnectServices();

} // namespace vela
