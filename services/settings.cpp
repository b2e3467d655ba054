#include "services/settings.h"

#include "platform/base/files.h"

namespace zemko::services {

Settings Settings::Load(const Options& options) {
    auto settings =
        Json::Deserialize<Settings>(Files::Read(":/assets/GameAssets/LocalServices.json"));
    settings.modelUrl = qEnvironmentVariable("VELA_MODEL_URL");
    settings.modelKey = qEnvironmentVariable("VELA_MODEL_KEY");
    settings.chatModel = qEnvironmentVariable("VELA_MODEL_CHAT");
    settings.imageModel = qEnvironmentVariable("VELA_MODEL_IMAGE");
    Json::ReadInto(options.settings.value("LocalServices"), settings);
    return settings;
}

} // namespace zemko::services
