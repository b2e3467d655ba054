/*
 * Builds chat rows with a fresh random id and the clock's present time, and formats such times for
 * display.
 */
#include "app/backend/records/chat_rows.h"

#include <QLocale>
#include <QUuid>

namespace vela {
namespace {

QString NewRowId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

ChatTextData::ChatTextData(QString text, vela::StyleChat style, QString personality)
    : ID(NewRowId()),
      StyleChat(style),
      Text(std::move(text)),
      DateTime(Clock::Ins().Now()),
      Personality(std::move(personality)) {}

ChatImageData::ChatImageData(QString text, const QImage& texture, vela::StyleChat styleChat,
                             bool isLoading)
    : ID(NewRowId()),
      StyleChat(styleChat),
      Text(std::move(text)),
      DateTime(Clock::Ins().Now()),
      IsShowLoading(isLoading) {
    // The name is fixed while the picture is still awaited, so the file can be stored under it
    // later. An id "ab12" made on the 5th gives "ab12-05"; with neither picture nor loading it
    // stays empty.
    if (isLoading || !texture.isNull())
        IDImage = ID + DateTime.toString("-dd");
}

QString ChatTimeText(const QDateTime& time) {
    return QLocale().toString(time.toLocalTime(), "HH:mm AP");
}

QString ChatDayText(const QDateTime& time) {
    return QLocale().toString(time.toLocalTime(), "dd/MM/yyyy");
}

} // namespace vela
