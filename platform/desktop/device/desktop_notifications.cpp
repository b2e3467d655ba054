/*
 * Holds notifications in memory and shows each as a banner once its time has come. Send starts a
 * repeating check that runs only while something is scheduled.
 */
#include "platform/desktop/device/desktop_notifications.h"

#include "platform/engine/scene/stage.h"

namespace zemko {
namespace {

// Wall time is looked at again and again, since it jumps when the machine has slept.
constexpr double kCheckSeconds = 1;

} // namespace

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels.insert(channel.id);
}

int DesktopNotifications::Send(const LocalNotification& notification, const QString& channelId) {
    const int id = ++lastId;
    // An unknown channel still gets an id, but nothing is scheduled.
    if (!channels.contains(channelId))
        return id;
    scheduled[id] = notification;
    if (!check.IsActive())
        check = Clock::Ins().Every(this, kCheckSeconds, TimeBase::Real, [this] { ShowDue(); });
    return id;
}

void DesktopNotifications::Cancel(int id) {
    scheduled.erase(id);
    // A one-time notification leaves the schedule when shown, so its banner is found by shownId.
    if (id == shownId)
        HideBanner();
}

void DesktopNotifications::CancelAll() {
    scheduled.clear();
    HideBanner();
}

void DesktopNotifications::ShowDue() {
    const QDateTime now = Clock::Ins().Now();
    // Walks a copy, since the loop erases from the schedule.
    for (const auto& [id, notification] : std::map(scheduled)) {
        if (notification.fireTime > now)
            continue;
        // Counts from now, not from the missed time: due at 12:00:00 every 60 seconds but seen at
        // 12:10:30, it comes next at 12:11:30, without a burst of missed ones.
        if (notification.repeatInterval)
            scheduled[id].fireTime = now.addSecs(notification.repeatInterval->count());
        else
            scheduled.erase(id);
        Show(id, notification);
    }
    if (scheduled.empty())
        check.Cancel();
}

void DesktopNotifications::Show(int id, const LocalNotification& notification) {
    HideBanner();
    shownId = id;
    banner = Stage::Ins().Instantiate("NotificationBanner", Stage::Layer::Managers);
    banner->setProperty("title", notification.title);
    banner->setProperty("text", notification.text);
}

void DesktopNotifications::HideBanner() {
    if (banner)
        Component::Destroy(std::exchange(banner, nullptr));
}

} // namespace zemko
