#include "app/backend/client/game_service_ping.h"

#include "app/backend/client/game_service.h"

namespace vela {

void GameServicePing::OnCreate() {
    constexpr float kInterval = 30;
    Create<TickInterval>(this, kInterval)->onTick.Add(this, &GameServicePing::OnTick);
}

Routine GameServicePing::OnTick() {
    if (co_await GameService::ValidateToken(false))
        GameService::Ping();
}

} // namespace vela
