/*
 * Builds the settings in layers, each written over the one before, so that the most specific
 * source wins.
 */
#include "services/settings.h"

#include "platform/base/files.h"

namespace zemko::services {

// A variable that is set but empty still counts, so an empty VELA_MODEL_URL clears the asset's
// address unless the options give one.
Settings Settings::Load(const Options& options) {
    auto settings =
        Json::Deserialize<Settings>(Files::Read(":/assets/GameAssets/LocalServices.json"));
    // A variable that is not set leaves the asset's value.
    for (auto [variable, field] : {std::pair{"VELA_MODEL_URL", &settings.modelUrl},
                                   {"VELA_MODEL_USER", &settings.modelUser},
                                   {"VELA_MODEL_KEY", &settings.modelKey},
                                   {"VELA_MODEL_CHAT", &settings.chatModel},
                                   {"VELA_MODEL_IMAGE", &settings.imageModel}})
        if (qEnvironmentVariableIsSet(variable))
            *field = qEnvironmentVariable(variable);
    Json::ReadInto(options.settings.value("LocalServices"), settings);
    return settings;
}

} // namespace zemko::services
