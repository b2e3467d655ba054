#pragma once

#include "platform/engine/task.h"

#include <QString>

#include <map>

namespace zemko {

/// The client of the server-time service, which keeps deadlines where the device clock cannot move
/// them. `key` is the user's id, and every answer is in seconds from now. A call that fails, or
/// whose answer cannot be read, fails its task.
class SyncDate {
public:
    /// Pushes that arrive within 0.05 s of each other share one call for each unit and key.
    static Task<double> PushSeconds(QString key, int id, int seconds);
    static Task<double> PushDays(QString key, int id, int day);

    static Task<double> PushWeek(QString key, int id, int week);
    static Task<double> PushMonth(QString key, int id, int month);

    /// -1 when the server has no such timer.
    static Task<double> Get(QString key, int id);
    static Task<std::map<int, double>> Gets(QString key);
    static Task<> Delete(QString key);
};

} // namespace zemko
