/*
 * Keeps a queue of notifications and hands it to the platform, together with reminders from the
 * config, whenever the app pauses or quits. Both lead to OnPauseChanged(), which first cancels the
 * earlier batch and then schedules a new one from the current time; a resume only cancels. The
 * queue is not emptied by this, so its entries take part in the next pause as well.
 */
#include "framework/cloud/notifications/push_notification.h"

#include "framework/core/settings/third_party_config.h"
#include "framework/core/util/string_ext.h"

#include <QGuiApplication>

namespace zemko {
namespace {

constexpr int kHoursBetweenReminders = 12;
constexpr int kMinutesPerDay = 24 * 60;

/// Counted on the clock face, so that a change to or from summer time moves nothing.
QDateTime AfterMidnight(QDate day, int minutes) {
    // Whole days go to the date and the rest to the time, because QTime wraps at midnight. For
    // 1920 minutes that is one day later at 08:00.
    return {day.addDays(minutes / kMinutesPerDay),
            QTime(0, 0).addSecs(minutes % kMinutesPerDay * 60)};
}

} // namespace

PushNotification::PushNotification() {
    Runtime::Current().pauseChanged.Add(this, &PushNotification::OnPauseChanged);
    // Quitting counts as a pause. If a pause came just before, ClearAll() drops that batch first
    // while ManualClearNotification is off.
    Runtime::Current().quitting.Add(this, [this] { OnPauseChanged(true); });
}

void PushNotification::Init() {
    ClearAll();
    // SendNotification() uses this channel by default, so it is registered at the start.
    Ins().CreateChannel({.id = DEFAULT_CHANNEL_ID,
                         .name = "Default",
                         .description = "Default Notification Channel",
                         .canShowBadge = true,
                         .enableLights = true,
                         .enableVibration = true});
}

void PushNotification::ClearAll() {
    if (!Ins().ManualClearNotification)
        LocalNotifications::Ins().CancelAll();
}

int PushNotification::AddNotification(const QString& title, const QString& message,
                                      const QDateTime& fireTime) {
    Ins().notifications.push_back({.Title = title, .Message = message, .FireTime = fireTime});
    return Ins().notifications.back().Id;
}

int PushNotification::AddNotification(const QString& title, const QString& message, int seconds) {
    // The delay runs from each move to the background, not from this call. With 3600 seconds, a
    // pause at 14:00 schedules 15:00, and another at 14:30 schedules 15:30.
    Ins().notifications.push_back({.Title = title,
                                   .Message = message,
                                   .Seconds = seconds,
                                   .Method = NotificationMethod::DelayAfterBackground});
    return Ins().notifications.back().Id;
}

// Takes the entry out of the queue only; what was already handed to the platform stays until it is
// cancelled. An unknown id changes nothing.
void PushNotification::RemoveNotification(int id) {
    auto& queue = Ins().notifications;
    if (const auto found = std::ranges::find(queue, id, &GameNotification::Id);
        found != queue.end())
        queue.erase(found);
}

void PushNotification::ScheduleNotifications() {
    const QDateTime now = Clock::Ins().Now();
    ScheduleReminders(now);
    for (const GameNotification& queued : notifications) {
        // An entry with a fixed date that has passed is skipped but stays queued.
        if (queued.Method == NotificationMethod::DelayAfterBackground)
            SendNotification(queued.Title, queued.Message, now.addSecs(queued.Seconds));
        else if (queued.FireTime > now)
            SendNotification(queued.Title, queued.Message, queued.FireTime);
    }
}

void PushNotification::ScheduleReminders(const QDateTime& now) {
    const PushNotificationConfig& config = ThirdPartyConfig::Ins().pushNotiConfig;
    // Without texts there is nothing to pick from, and the test notification below is left out
    // too.
    if (config.contents.isEmpty())
        return;
    const QString title = QGuiApplication::applicationDisplayName();
    const QTime time = now.time();
    if (Log::IsEnabled()) {
        // Fires at the next full five minutes: 14:32 gives 870 + 5 minutes, which is 14:35, and
        // 14:35 gives 14:40.
        SendNotification(title,
                         "This is Test Notification Message called when debug log is enabled",
                         AfterMidnight(now.date(), time.hour() * 60 + time.minute() / 5 * 5 + 5));
    }

    // Hours count from today's midnight and may pass 24. With hourToPush 8 the first candidate is
    // 20:00 today. A pause at 14:00 keeps it, while one at 19:00 or later moves on to hour 32,
    // tomorrow at 08:00.
    int hour = config.hourToPush + kHoursBetweenReminders;
    if (hour % 24 - time.hour() <= 1)
        hour += kHoursBetweenReminders;
    // Two reminders per configured day, 12 hours apart, so 3 days give 6. The texts are drawn
    // independently and may repeat.
    for (int sent = 0; sent < 2 * config.days; ++sent, hour += kHoursBetweenReminders) {
        const int pick = SharedRandom().Int(0, static_cast<int>(config.contents.size()));
        SendNotification(title, StringExt::ToLocalized(config.contents[pick]),
                         AfterMidnight(now.date(), hour * 60));
    }
}

void PushNotification::SendNotification(const QString& title, const QString& text,
                                        const QDateTime& fireTime,
                                        std::optional<std::chrono::seconds> repeatInterval,
                                        const QString& channelId) {
    LocalNotifications::Ins().Send({.title = title,
                                    .text = text,
                                    .fireTime = fireTime,
                                    .repeatInterval = repeatInterval,
                                    .smallIcon = "notify_icon_small",
                                    .bigText = true,
                                    .autoCancel = true},
                                   channelId);
}

void PushNotification::CreateChannel(const NotificationChannel& channel) {
    LocalNotifications::Ins().RegisterChannel(channel);
}

void PushNotification::CancelNotification(int id) {
    LocalNotifications::Ins().Cancel(id);
}

void PushNotification::OnPauseChanged(bool paused) {
    // Has to come before the scheduling, or it would cancel the new batch.
    ClearAll();
    if (paused)
        ScheduleNotifications();
}

} // namespace zemko
