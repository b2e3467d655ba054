#pragma once

#include "services/host/http.h"

#include <QHash>

#include <memory>
#include <mutex>

namespace zemko::services {

/// The places of the event streams, which stay open for as long as their client wants: a share of
/// the listener's connections, and a few of them for each user, so that streams never leave a
/// short request without a place. For any thread.
class StreamPlaces {
public:
    /// Given back when its last copy goes.
    using Place = std::shared_ptr<const void>;

    StreamPlaces(int most, int mostPerUser) : most(most), mostPerUser(mostPerUser) {}

    /// Throws a 503 when every place is taken, and a 429 when the user holds all of theirs.
    Place Take(const QString& userId) {
        const std::scoped_lock lock(mutex);
        if (perUser.value(userId) >= mostPerUser)
            throw HttpError(429, "This user has too many event streams open");
        if (open >= most)
            throw HttpError(503, "Too many event streams are open; try again later");
        ++perUser[userId];
        ++open;
        return std::shared_ptr<const void>(nullptr, [this, userId](const void*) {
            const std::scoped_lock lock(mutex);
            --open;
            if (--perUser[userId] == 0)
                perUser.remove(userId);
        });
    }

private:
    const int most;
    const int mostPerUser;
    std::mutex mutex;
    int open = 0;
    QHash<QString, int> perUser;
};

} // namespace zemko::services
