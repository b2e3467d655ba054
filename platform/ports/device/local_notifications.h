#pragma once

#include "platform/engine/runtime.h"

#include <chrono>

namespace zemko {

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    QString id;
    QString name;
    QString description;
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    /// Milliseconds; empty for the platform's own pattern.
    QList<int> vibrationPattern;
};

struct LocalNotification {
    QString title;
    QString text;
    QDateTime fireTime;
    std::optional<std::chrono::seconds> repeatInterval;
    QString smallIcon;
    bool bigText = false;
    /// A tap removes it.
    bool autoCancel = false;
};

/// Notifications that the device shows at a given time.
class LocalNotifications : public Port<LocalNotifications> {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns its id. One for a channel that was never registered is not shown.
    virtual int Send(const LocalNotification& notification, const QString& channelId) = 0;

    /// These remove both what is scheduled and what is being shown.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

} // namespace zemko
