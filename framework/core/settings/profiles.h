#pragma once

#include "framework/core/definitions/base_data.h"
#include "framework/core/singleton.h"

namespace zemko {

enum class LaunchEnvironment { Local, Dev, Live, Staging, LocalNetwork };
BOOST_DESCRIBE_ENUM(LaunchEnvironment, Local, Dev, Live, Staging, LocalNetwork)

/// The switches that differ between development and live use. Read them through GlobalConfig.
struct ProfileConfig : BaseData {
    using BaseData::BaseData;

    bool usePhoton = false;
    bool verboseLog = false;
    bool debugLog = false;
    bool logRestApi = false;
    bool cheatEnabled = false;
    bool cheatNewDay = false;
    bool syncDate = false;
    bool syncArena = false;
    bool authenticateUser = false;
    bool storeRemoteData = false;
    QString fakeUserId;
    QString leaderboardUrl;
    LaunchEnvironment environment = LaunchEnvironment::Local;
    /// Runs the local services inside the app; addresses reach them as "{local}".
    bool localServices = false;
    /// What "{local}" stands for when they do not run inside the app.
    QString servicesUrl;
};
BOOST_DESCRIBE_STRUCT(ProfileConfig, (BaseData),
                      (usePhoton, verboseLog, debugLog, logRestApi, cheatEnabled, cheatNewDay,
                       syncDate, syncArena, authenticateUser, storeRemoteData, fakeUserId,
                       leaderboardUrl, environment, localServices, servicesUrl))

struct Profiles : SingletonScriptObject<Profiles> {
    static constexpr auto kAssetName = "Profiles";

    /// The first profile with that id, or none.
    const ProfileConfig* Find(int id) const {
        const auto found = std::ranges::find(profiles, id, &BaseData::id);
        return found == profiles.end() ? nullptr : &*found;
    }

    std::vector<ProfileConfig> profiles;
};
BOOST_DESCRIBE_STRUCT(Profiles, (), (profiles))

} // namespace zemko
