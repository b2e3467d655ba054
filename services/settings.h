#pragma once

#include "platform/base/json.h"
#include "services/options.h"

namespace zemko::services {

/// The "LocalServices" section of the settings.
struct Settings {
    /// Its asset, then the VELA_MODEL_* variables, then the options' settings.
    static Settings Load(const Options& options);

    QString formKey;
    QString leaderboardKey;

    /// The model server. Without an address, the built-in generators answer.
    QString modelUrl;
    /// The login name of the user of this machine who runs the model server, when that is not
    /// the user who runs the services: a server at an address of this machine held by anyone
    /// else is sent nothing.
    QString modelUser;
    QString modelKey;
    QString chatModel;
    QString imageModel;

    bool maintenance = false;
    bool pictureMaintenance = false;
    /// A client whose "version" header is lower is told to update.
    int minimumVersion = 0;
};
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (formKey, leaderboardKey, modelUrl, modelUser, modelKey, chatModel,
                       imageModel, maintenance, pictureMaintenance, minimumVersion))

} // namespace zemko::services
