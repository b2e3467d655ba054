#pragma once

#include "framework/core/singleton.h"
#include "platform/ports/device/local_notifications.h"

namespace zemko {

enum class NotificationMethod { SpecificDate, DelayAfterBackground };

struct GameNotification {
    int Id = SharedRandom().Int(1, std::numeric_limits<int>::max());
    QString Title;
    QString Message;
    QDateTime FireTime;
    int Seconds = 0;
    NotificationMethod Method = NotificationMethod::SpecificDate;
};

/// Daily reminders and queued notifications. All are scheduled when the app goes to the background
/// or quits, and cancelled when it comes back, so none fires while it is in use.
class PushNotification : public Trackable, public SingletonMono<PushNotification> {
public:
    static constexpr auto DEFAULT_CHANNEL_ID = "default_channel";

    PushNotification();

    static void Init();
    /// Cancels what is scheduled or shown, unless `ManualClearNotification` is set.
    static void ClearAll();

    /// These return its id. It stays queued, and is scheduled each time, until it is removed.
    static int AddNotification(const QString& title, const QString& message,
                               const QDateTime& fireTime);
    static int AddNotification(const QString& title, const QString& message, int seconds);
    static void RemoveNotification(int id);

    void ScheduleNotifications();
    void SendNotification(const QString& title, const QString& text, const QDateTime& fireTime,
                          std::optional<std::chrono::seconds> repeatInterval = {},
                          const QString& channelId = DEFAULT_CHANNEL_ID);
    void CreateChannel(const NotificationChannel& channel);
    /// Takes the platform's id, not that of a queued notification.
    void CancelNotification(int id);

    bool ManualClearNotification = false;

private:
    void OnPauseChanged(bool paused);
    void ScheduleReminders(const QDateTime& now);

    std::vector<GameNotification> notifications;
};

} // namespace zemko
