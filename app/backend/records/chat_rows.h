#pragma once

#include "app/backend/namespace.h"
#include "framework/core/definitions/base_data.h"

#include <QImage>

namespace vela {

/// Who wrote a row.
enum class StyleChat : quint8 { User, Bot, BotAssistant, BotAILover };
BOOST_DESCRIBE_ENUM(StyleChat, User, Bot, BotAssistant, BotAILover)

/// One message of a conversation.
struct ChatTextData {
    ChatTextData() = default;
    /// With a new id and the present time.
    ChatTextData(QString text, vela::StyleChat style, QString personality);

    QString ID;
    vela::StyleChat StyleChat{};
    QString Text;
    QDateTime DateTime;
    bool HasPendingVisualSizeChange = false;
    /// The bubble shows a loading animation in place of its text.
    bool IsShowLoading = false;
    /// A greeting, which is never saved.
    bool IsFirstly = false;
    /// The conversation's key; empty for the general chat.
    QString Personality;
};
BOOST_DESCRIBE_STRUCT(ChatTextData, (),
                      (ID, StyleChat, Text, DateTime, HasPendingVisualSizeChange, IsShowLoading,
                       IsFirstly, Personality))

/// One bubble of the picture tab. Its picture is the file that FileHandler keeps under `IDImage`.
struct ChatImageData : BaseData {
    ChatImageData() = default;
    /// It gets an `IDImage` when it has a picture, or waits for one.
    ChatImageData(QString text, const QImage& texture, vela::StyleChat styleChat, bool isLoading);

    QString ID;
    vela::StyleChat StyleChat{};
    /// The prompt.
    QString Text;
    QDateTime DateTime;
    QString IDImage;
    bool IsShowLoading = false;
    bool HasPendingVisualSizeChange = false;
    /// Its picture will never come: its job failed, the run ended before it came, or its file
    /// could not be written. The row still holds the prompt.
    bool IsNotMade = false;
};
BOOST_DESCRIBE_STRUCT(ChatImageData, (),
                      (ID, StyleChat, Text, DateTime, IDImage, IsShowLoading,
                       HasPendingVisualSizeChange, IsNotMade))

/// A message's time and day as its bubble shows them, in the local zone.
QString ChatTimeText(const QDateTime& time);
QString ChatDayText(const QDateTime& time);

} // namespace vela
