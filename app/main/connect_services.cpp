#include "app/main/connect_services.h"

#include "framework/core/settings/global_config.h"
#include "platform/base/database.h"
#include "platform/base/files.h"
#include "platform/base/storage_fault.h"
#include "platform/cloud/rest_cloud.h"
#include "platform/engine/assets.h"
#include "platform/engine/net/addresses.h"
#include "services/local_services.h"
#include "services/settings.h"

namespace vela {

using namespace zemko;

namespace {

services::LocalServices& RunningServices() {
    Runtime& runtime = Runtime::Current();
    if (auto* given = runtime.Find<services::LocalServices>())
        return *given;
    const services::Options options{.dataDir = runtime.DataPath(kServicesFolder),
                                    .settings = runtime.Options().settings};
    // Its folder is the app's, and may have been left open to others by an earlier version.
    if (QFileInfo(options.dataDir).isDir())
        Files::KeepPrivate(options.dataDir);
    try {
        return runtime.Provide<services::LocalServices>(
            std::make_shared<services::LocalServices>(options));
    } catch (const DatabaseError& error) {
        throw StorageFault(error, options.dataDir + "/services.db");
    }
}

} // namespace

void ConnectServices() {
    // Without a profile the app runs on the services inside it, so that every "{local}" address
    // still leads somewhere.
    const ProfileConfig* profile = Profiles::Ins().Find(GlobalConfig::Ins().selectedProfileId);
    Addresses::SetLocalServices(!profile || profile->localServices ? RunningServices().Url()
                                                                   : profile->servicesUrl);
    ProvideRestCloud();
}

} // namespace vela
