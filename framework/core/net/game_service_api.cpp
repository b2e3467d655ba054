/*
 * Holds the configured server address, copied when State is created, for Get() to prefix.
 */
#include "framework/core/net/game_service_api.h"

namespace zemko::GameServiceAPI {
namespace {

struct State : Service<State> {
    QString url = GlobalConfig::Ins().GameServiceURL();
};

} // namespace

QString Url() {
    return State::Ins().url;
}

} // namespace zemko::GameServiceAPI
