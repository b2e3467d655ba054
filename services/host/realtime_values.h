#pragma once

#include "platform/base/json.h"
#include "services/host/server_clock.h"
#include "services/host/store.h"

namespace zemko::services {

/// The values of the realtime database, by paths such as "sessionID/<user id>". For any thread.
class RealtimeValues {
public:
    RealtimeValues(Store& store, Waits& waits) : store(store), waits(waits) {
        store.Execute("CREATE TABLE IF NOT EXISTS realtime (path TEXT PRIMARY KEY, value TEXT)");
    }

    /// Null when there is none.
    QJsonValue Get(const QString& path) const {
        return Json::Parse(store.Text("SELECT value FROM realtime WHERE path = ?", {path})
                               .value_or("null")
                               .toUtf8());
    }

    /// Whoever watches the path is told.
    void Set(const QString& path, const QJsonValue& value) {
        store.Execute("REPLACE INTO realtime VALUES (?, ?)",
                      {path, QString::fromUtf8(Json::Print(value))});
        ++revision;
        waits.WakeAll();
    }

    /// Grows with each Set().
    quint64 Revision() const { return revision; }

private:
    Store& store;
    Waits& waits;
    std::atomic<quint64> revision = 0;
};

} // namespace zemko::services
