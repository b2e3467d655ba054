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

    /// A speech model of the dictation, for one language.
    struct DictationModel {
        /// Such as "en-US".
        QString language;
        QString acousticModel;
        QString languageModel;
        QString dictionary;
    };

    struct Dictation {
        /// The first stands in for a language that has no model.
        std::vector<DictationModel> models;
        /// A WAV file that is heard in place of the microphone; empty for the microphone.
        QString microphoneFile;
    };

    Insets safeAreaInsets;
    Update update;
    /// What the consent form would answer.
    bool adsConsent = false;
    Dictation dictation;
};
BOOST_DESCRIBE_STRUCT(DeviceSettings::Insets, (), (left, top, right, bottom))
BOOST_DESCRIBE_STRUCT(DeviceSettings::Update, (), (available, stalenessDays, downloadSeconds))
BOOST_DESCRIBE_STRUCT(DeviceSettings::DictationModel, (),
                      (language, acousticModel, languageModel, dictionary))
BOOST_DESCRIBE_STRUCT(DeviceSettings::Dictation, (), (models, microphoneFile))
BOOST_DESCRIBE_STRUCT(DeviceSettings, (), (safeAreaInsets, update, adsConsent, dictation))

} // namespace zemko
