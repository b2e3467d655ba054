#pragma once

#include "app/backend/config/character_records.h"
#include "app/backend/records/chat_rows.h"

#include <QtQml/qqmlregistration.h>

namespace vela {

/// The name and picture of whoever answers in a conversation. With neither `icon` nor `image`, the
/// picture is the app's own.
struct BotIdentity {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl icon MEMBER icon)
    Q_PROPERTY(QImage image MEMBER image)

public:
    /// The assistant's own, unless the key names a known role bot or companion.
    static BotIdentity Of(StyleChat style, const QString& key);

    bool operator==(const BotIdentity&) const = default;

    QString name = "Vela";
    QUrl icon;
    QImage image;
};

/// A text of `length` or more units becomes its first `length` and "...".
QString Shortened(const QString& text, int length);

/// The app's companions, then those made on this device.
std::vector<AILoverDataConfig> AllCompanions();
std::optional<AILoverDataConfig> FindCompanion(const QString& botId);
/// Empty when the id is no number or names no avatar.
QUrl CompanionAvatar(const QString& avatarId);

} // namespace vela
