#pragma once

#include "app/legacy/chat_v1/chat_controller.h"
#include "app/main/settings_types.h"
#include "app/main/start.h"
#include "platform/engine/application.h"

namespace vela {

/// The gallery runs on the app's ports and services, with a data folder, demo assets and scenes of
/// its own.
inline zemko::ApplicationInfo GalleryApplication() {
    return {.name = "vela-gallery",
            .displayName = "Vela Gallery",
            .description = "Try out the views of Vela's framework.",
            .assetRoots = {":/gallery", ":/assets"},
            .dataNames = AppDataNames(),
            .start = [] { StartWithBootScene("GalleryBoot"); },
            .addSettingsTypes =
                [](zemko::Assets::SettingsTypes& types) {
                    AddSettingsTypes(types);
                    types.Add<ChatControllerSettings>();
                }};
}

} // namespace vela
