#pragma once

#include "platform/base/json.h"

namespace zemko {

/// What the desktop pretends about the phone, from GameAssets/DeviceSettings.json.
struct DeviceSettings {
    /// In the units of layouts.
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    struct Update {
        bool available = false;
        std::optional<int> stalenessDays;
        float downloadSeconds = 3;
    };

    Insets safeAreaInsets;
    Update update;
    /// What the consent form would answer.
    bool adsConsent = false;
};
BOOST_DESCRIBE_STRUCT(DeviceSettings::Insets, (), (left, top, right, bottom))
BOOST_DESCRIBE_STRUCT(DeviceSettings::Update, (), (available, stalenessDays, downloadSeconds))
BOOST_DESCRIBE_STRUCT(DeviceSettings, (), (safeAreaInsets, update, adsConsent))

} // namespace zemko
