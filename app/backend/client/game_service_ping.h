#pragma once

#include "app/backend/namespace.h"
#include "framework/core/singleton.h"
#include "framework/core/util/tick_interval.h"

namespace vela {

/// Every 30 s of a session, makes sure of the token and pings the backend. That is how a lost
/// session or maintenance is noticed while the user does nothing.
class GameServicePing : public Component, public SingletonMono<GameServicePing> {
    Q_OBJECT

public:
    void StartPing() { setVisible(true); }
    void StopPing() { setVisible(false); }

protected:
    void OnCreate() override;

private:
    Routine OnTick();
};

} // namespace vela
