#pragma once

#include "platform/ports/device/local_notifications.h"

#include <QQuickItem>
#include <QSet>

#include <map>

namespace zemko {

/// Keeps the schedule while the app runs, and shows what is due in a corner of the screen. A new
/// notification takes the place of the one that is shown.
class DesktopNotifications : public LocalNotifications, public Trackable {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const LocalNotification& notification, const QString& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;

    /// By id, which is the order they were sent in.
    const std::map<int, LocalNotification>& Scheduled() const { return scheduled; }

private:
    void ShowDue();
    void Show(int id, const LocalNotification& notification);
    void HideBanner();

    QSet<QString> channels;
    std::map<int, LocalNotification> scheduled;
    Timer check;
    QPointer<QQuickItem> banner;
    int shownId = 0;
    int lastId = 0;
};

} // namespace zemko
