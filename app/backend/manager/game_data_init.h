#pragma once

#include "app/backend/manager/game_manager.h"
#include "app/backend/manager/remote_config_manager.h"
#include "framework/core/boot/boot_step.h"
#include "framework/monetization/ads/ads.h"

namespace vela {

/// The boot step that applies the remote banner switch, and holds app-open ads back.
class GameDataInit : public zemko::BootStep {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnStep() override {
        using namespace RemoteConfigManager;
        Ads::SetDisplayable(AdsType::BANNER,
                            IsRemoteStyleBool(styleBool::ENABLE_BANNER_ADS, false));
        Ads::SetDisplayable(AdsType::APP_OPEN, false);
        Ads::HideBanner();
        Complete();
    }
};

} // namespace vela
