#pragma once

#include "platform/base/error.h"
#include "platform/engine/runtime.h"

#include <boost/describe.hpp>

namespace zemko {

/// What the tasks of every cloud port throw when a call is refused or gets no answer.
class CloudError : public Error {
public:
    CloudError(const QString& message, int status, bool tooLarge = false)
        : Error(message), status(status), tooLarge(tooLarge) {}

    /// The HTTP status of the refusal; 0 when there was no answer.
    int Status() const { return status; }
    /// The answer grew past its size limit, which is the server's fault and not the connection's.
    bool TooLarge() const { return tooLarge; }

private:
    int status;
    bool tooLarge;
};

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid,
                    UnavilableMissing, UnavailablePermission, UnavailableUpdaterequired,
                    UnavailableUpdating, UnavailableOther)

/// The cloud client as a whole.
class CloudApp : public Port<CloudApp> {
public:
    /// Whether the client has what it needs to work. It does not need the network to tell.
    virtual Task<DependencyStatus> CheckDependencies() = 0;

    /// A secret that stands for this installation.
    virtual Task<QString> InstallationToken(bool forceRefresh) = 0;
};

} // namespace zemko
