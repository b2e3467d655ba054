/*
 * Shows short notices that stack and close by themselves. Each Show overload packs its arguments
 * behind a type, which tells SetParams where the message, time and icon are. SetParams also places
 * the notice past those already open, and OnShowDone starts its timer.
 */
#include "app/common/dialogs/mini_notification_popup.h"

#include "app/backend/config/game_config.h"
#include "framework/core/settings/global_config.h"

namespace vela {

MiniNotificationPopup* MiniNotificationPopup::Show(const QString& message) {
    return Open({MiniNotiType::Normal, message});
}

MiniNotificationPopup* MiniNotificationPopup::Show(float timeShow, const QString& message) {
    return Open({MiniNotiType::CustomTime, timeShow, message});
}

MiniNotificationPopup* MiniNotificationPopup::Show(float timeShow, const QString& message,
                                                   const Sprite& icon) {
    return Open({MiniNotiType::CustomAll, timeShow, message, icon});
}

// The step is one more than the line length, to pass the break just inserted. A text of 100 units
// gets breaks at 41 and 83, giving lines of 41, 41 and 18; one of exactly 41 gets none. Breaks
// already in the text count as ordinary units.
QString MiniNotificationPopup::InsertNewlines(QString input) {
    for (qsizetype index = kLineLength; index < input.size(); index += kLineLength + 1) {
        if (input[index].isLowSurrogate())
            --index;
        input.insert(index, '\n');
    }
    return input;
}

MiniNotificationPopup* MiniNotificationPopup::Open(const ScreenParams& params) {
    return ShowWithParamsAndMethod<MiniNotificationPopup>("MiniNotification",
                                                          PopupShowMethod::NO_QUEUE, params);
}

void MiniNotificationPopup::SetParams(const ScreenParams& params) {
    const auto type = params.at(0).As<MiniNotiType>();
    if (type != MiniNotiType::Normal)
        timeShow = params.at(1).As<float>();
    const QString told = params.at(type == MiniNotiType::Normal ? 1 : 2).As<QString>();
    if (zemko::GlobalConfig::Ins().VerboseLog())
        Log::Info("Notice: " + told);
    message = InsertNewlines(told);
    const Sprite given = type == MiniNotiType::CustomAll ? params.at(3).As<Sprite>() : Sprite();
    // An icon that was not given, or is not valid, gives way to the configured one.
    icon = (given ? given : GameConfig::Ins().IconMiniNotification).Url();

    for (UIPopup* popup : Popups::Ins().Open()) {
        // Takes the furthest end, not a sum: with notices at 0 and 60 that are 60 and 80 high, the
        // new one starts at 140. Its offset stays put when an earlier notice closes.
        if (const auto* earlier = qobject_cast<MiniNotificationPopup*>(popup))
            stackOffset = std::max(stackOffset, earlier->stackOffset + earlier->extent);
    }
    emit changed();
}

void MiniNotificationPopup::OnShowDone() {
    BasePopup::OnShowDone();
    timeShow = timeShow <= 1 ? 3 : timeShow >= 120 ? 10 : timeShow;
    // An empty notice closes as soon as it has been shown.
    if (message.isEmpty())
        Hide();
    else
        HideAfterShown(timeShow);
}

} // namespace vela
