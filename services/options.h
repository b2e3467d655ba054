#pragma once

#include <QJsonObject>
#include <QString>

#include <chrono>

namespace zemko::services {

struct Options {
    /// Where the database and the mails go. It is created when missing.
    QString dataDir;
    /// 0 takes the one that this data folder had last time, so that links in mails and saved
    /// picture addresses go on working, or else any free one.
    int port = 0;
    /// {"<TypeName>": {...}} laid over the settings that the services read.
    QJsonObject settings;

    int passwordIterations = 600'000;
    /// The pause between the pieces of a streamed answer.
    std::chrono::milliseconds streamPause{30};
    qsizetype maxBodyBytes = 16 * 1024 * 1024;
    /// A connection that has not sent its whole request, head and body, by then is closed.
    std::chrono::milliseconds requestTimeout{5000};
    /// The connections held at once. Past it, one that has not sent a whole request is closed for
    /// a newcomer once it has had a quarter of a second; else the newcomers wait in the backlog.
    int maxConnections = 256;
    /// The event streams open at once, a share of the connections so that a short request always
    /// finds a place; and those of one user, which are as many as the app opens and a few more.
    /// One past either is refused at once.
    int maxStreams = 64;
    int maxStreamsPerUser = 4;
    /// The bytes held at once for requests that have not come whole, beyond the first 64 KiB of
    /// each. One that would pass it waits for room; when its time is up while it waits, it is
    /// refused with 503. A request gives its room back once it is handed to its handler. It must
    /// be more than `maxBodyBytes`.
    qsizetype maxHeldRequestBytes = 64 * 1024 * 1024;
    /// Keeps every request, secrets included, for Router::Requests().
    bool recordRequests = false;
};

} // namespace zemko::services
