#include "app/main/start.h"

#include "app/backend/cheat/cheat.h"
#include "app/backend/records/app_records.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/theme/dark_theme_manager.h"
#include "app/main/connect_services.h"
#include "framework/boot/start_framework.h"
#include "framework/core/settings/global_config.h"
#include "platform/desktop/device/desktop_device.h"
#include "platform/engine/scene/stage.h"

namespace vela {

void StartApp() {
    StartWithBootScene("Boot");
    DarkThemeManager::Ins();
}

void StartWithBootScene(const QString& bootScene) {
    // Read first, so that a mistake in it ends the program before there is a window.
    zemko::GlobalConfig::Ins();
    zemko::ProvideDesktopDevice();
    ConnectServices();
    zemko::StartFramework();
    RegisterAppRecords();
    Cheat::ShowOneButtonDialog() = [](const QString& title, const QString& content,
                                      const QString& yes) {
        ConfirmDialog::ShowOneButtonNoQueue(title, content, {}, yes);
    };

    zemko::Stage::Ins().OpenWindow("AppWindow");
    zemko::Stage::Ins().LoadScene(bootScene);
}

} // namespace vela
