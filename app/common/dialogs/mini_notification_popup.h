#pragma once

#include "app/backend/namespace.h"
#include "framework/core/definitions/asset_names.h"
#include "framework/ui/screens/base_popup.h"

namespace vela {

/// A notice that needs no answer and closes by itself. Several stack, each on its own timer.
class MiniNotificationPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message MEMBER message NOTIFY changed)
    Q_PROPERTY(QUrl icon MEMBER icon NOTIFY changed)
    /// The height that its layout takes, and that of the notices which were there before it.
    Q_PROPERTY(qreal extent MEMBER extent)
    Q_PROPERTY(qreal stackOffset MEMBER stackOffset NOTIFY changed)

public:
    enum class MiniNotiType { Normal, CustomTime, CustomAll };
    /// A line is cut after this many units, inside a word if need be.
    static constexpr qsizetype kLineLength = 41;

    MiniNotificationPopup() { modal = false; }

    /// For 3 s.
    static MiniNotificationPopup* Show(const QString& message);
    /// A time of 1 s or less means 3 s, and one of 120 s or more means 10 s.
    static MiniNotificationPopup* Show(float timeShow, const QString& message);
    static MiniNotificationPopup* Show(float timeShow, const QString& message, const Sprite& icon);

    /// Breaks the text after every 41 UTF-16 units, or one earlier where that would split a pair.
    static QString InsertNewlines(QString input);

signals:
    void changed();

private:
    static MiniNotificationPopup* Open(const ScreenParams& params);
    void SetParams(const ScreenParams& params) override;
    void OnShowDone() override;

    float timeShow = 3;
    QString message;
    QUrl icon;
    qreal extent = 0;
    qreal stackOffset = 0;
};

/// Tells the user that their subscription is active.
class NotificationSubscriptionPopup : public zemko::BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static NotificationSubscriptionPopup* Show() {
        return BasePopup::Show<NotificationSubscriptionPopup>("NotificationSubscription",
                                                              PopupShowMethod::NO_QUEUE);
    }
};

} // namespace vela
