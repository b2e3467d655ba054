/*
 * Callers share one State, so a Load() during a run gets the same task.
 */
#include "framework/core/definitions/flexible_asset.h"

#include "framework/core/scene/pool_system.h"

namespace zemko {

Task<> SharedAssetLoad::Load(const AssetReference& reference) const {
    if (!state->running.IsRunning())
        state->running = Run(state, reference);
    return state->running;
}

// Owning the State keeps it alive while suspended; an origin already loaded ends the run at once.
Task<> SharedAssetLoad::Run(std::shared_ptr<State> state, AssetReference reference) {
    if (!std::holds_alternative<std::monostate>(state->origin))
        co_return;
    state->origin = co_await AssetReference::Load(reference);
    if (auto* const* layout = std::get_if<QQmlComponent*>(&state->origin))
        PoolSystem::SetObject(reference.Name(), *layout);
}

} // namespace zemko
