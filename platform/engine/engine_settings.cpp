/*
 * Loads the app's identity from its settings asset on first use and shares that one copy through
 * the runtime; the version is compiled in instead.
 */
#include "platform/engine/engine_settings.h"

#include "platform/engine/assets.h"
#include "platform/engine/runtime.h"

namespace zemko {

const EngineSettings& EngineSettings::Ins() {
    Runtime& runtime = Runtime::Current();
    if (const auto* loaded = runtime.Find<EngineSettings>())
        return *loaded;
    const auto settings = std::make_shared<EngineSettings>();
    Assets::LoadSettings("EngineSettings", *settings);
    return runtime.Provide<EngineSettings>(settings);
}

QString EngineSettings::Version() {
    return VELA_VERSION;
}

} // namespace zemko
