/*
 * Asks the game service for the caller's country, turning a thrown std::exception into an empty
 * result, so awaiting callers need no handler.
 */
#include "framework/core/device/application_helper.h"

#include "framework/core/net/game_service_api.h"

namespace zemko::ApplicationHelper {

Task<std::optional<GeoCountry>> GetGeoCountry() {
    try {
        co_return co_await GameServiceAPI::Get<GeoCountry>("/get/geo");
    } catch (const std::exception& error) {
        Log::Error(error.what());
        co_return std::nullopt;
    }
}

} // namespace zemko::ApplicationHelper
