/*
 * Loads the limits at the first call within a runtime and stores them there, where later calls
 * find them.
 */
#include "platform/engine/net/net_settings.h"

#include "platform/engine/assets.h"
#include "platform/engine/runtime.h"

namespace zemko {

void NetSettings::CheckValues(Json::Reader& reader) const {
    // Not even the shortest answer would fit a smaller one.
    reader.Require("maxBodyBytes", maxBodyBytes >= 1, "expected at least 1 byte");
}

const NetSettings& NetSettings::Ins() {
    Runtime& runtime = Runtime::Current();
    if (const auto* loaded = runtime.Find<NetSettings>())
        return *loaded;
    const auto settings = std::make_shared<NetSettings>();
    // Filled before it is provided, so that Find does not meet settings still being loaded.
    Assets::LoadSettings("NetSettings", *settings);
    return runtime.Provide<NetSettings>(settings);
}

} // namespace zemko
