#pragma once

#include "framework/core/settings/profiles.h"

namespace zemko {

struct Language {
    /// Such as "en-US".
    QString code;
    /// The name to show: plain text or a "TXT_" id.
    QString text;
};
BOOST_DESCRIBE_STRUCT(Language, (), (code, text))

enum class UpdateType { Flexible, Immediate };
BOOST_DESCRIBE_ENUM(UpdateType, Flexible, Immediate)

enum class FakeStoreMode { Default, StandardUser, DeveloperUser };
BOOST_DESCRIBE_ENUM(FakeStoreMode, Default, StandardUser, DeveloperUser)

/// The framework's settings, and what follows from the launch profile. Without a profile, logging
/// and cheats are on and everything that needs a server is off.
struct GlobalConfig : SingletonScriptObject<GlobalConfig> {
    static constexpr auto kAssetName = "GlobalConfig";

    /// Sets `SelectedProfile` from `selectedProfileId`; none when no profile has that id.
    void SelectProfile() { SelectedProfile = Profiles::Ins().Find(selectedProfileId); }

    bool VerboseLog() const { return FromProfile(&ProfileConfig::verboseLog, true); }
    bool DebugLog() const { return FromProfile(&ProfileConfig::debugLog, true); }
    bool CheatEnabled() const { return FromProfile(&ProfileConfig::cheatEnabled, true); }
    bool CheatNewDay() const { return FromProfile(&ProfileConfig::cheatNewDay, true); }
    bool LogRestApi() const { return FromProfile(&ProfileConfig::logRestApi); }
    bool SyncDate() const { return FromProfile(&ProfileConfig::syncDate); }
    bool SyncArena() const { return FromProfile(&ProfileConfig::syncArena); }
    bool AuthenticateUser() const { return FromProfile(&ProfileConfig::authenticateUser); }
    bool StoreRemoteData() const {
        return FromProfile(&ProfileConfig::storeRemoteData) && AuthenticateUser();
    }
    bool UsePhoton() const { return FromProfile(&ProfileConfig::usePhoton); }
    QString FakeUserId() const { return FromProfile(&ProfileConfig::fakeUserId); }
    LaunchEnvironment Environment() const { return FromProfile(&ProfileConfig::environment); }

    /// Ready to call; the local services without a profile.
    QString LeaderboardURL() const;
    QString GameServiceURL() const { return LeaderboardURL(); }

    /// The name of a language in `languages`, or "English".
    QString FindLanguageText(const QString& currentLanguage) const;

    /// The folder for generated files, which this creates.
    static QString GenPath();

    const ProfileConfig* SelectedProfile = nullptr;
    int selectedProfileId = 0;
    bool adsEnabled = true;
    bool autoUpdate = false;
    UpdateType updateType = UpdateType::Flexible;
    int stalenessDays = 1;
    bool simulateAutoUpdate = false;
    /// -1: the screen never dims; -2: the device's own setting.
    int screenSleepMode = -1;
    bool appStorePromotionPurchase = false;
    FakeStoreMode fakeStoreMode = FakeStoreMode::Default;
    QString gameId;
    /// These two go through Addresses::Resolve().
    QString trackingServer;
    QString connectivityProbe;
    QString iosAppId;
    bool useGameCenter = false;
    bool useSignInWithApple = false;
    bool resolutionScaling = false;
    int targetDPI = 360;
    QString googleWebClientId = "WEB_CLIENTID";
    std::vector<Language> languages;
    /// The names of the mixer's groups.
    QString musicParam = "music";
    QString sfxParam = "sfx";
    QString ingameSfxParam = "ingame-sfx";

private:
    template <class T>
    T FromProfile(T ProfileConfig::*field, T withoutProfile = {}) const {
        return SelectedProfile ? SelectedProfile->*field : withoutProfile;
    }
};
BOOST_DESCRIBE_STRUCT(GlobalConfig, (),
                      (selectedProfileId, adsEnabled, autoUpdate, updateType, stalenessDays,
                       simulateAutoUpdate, screenSleepMode, appStorePromotionPurchase,
                       fakeStoreMode, gameId, trackingServer, connectivityProbe, iosAppId,
                       useGameCenter, useSignInWithApple, resolutionScaling, targetDPI,
                       googleWebClientId, languages, musicParam, sfxParam, ingameSfxParam))

} // namespace zemko
