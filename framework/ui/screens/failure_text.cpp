/*
 * Chooses a failed call's message, letting an oversized answer override the caller's words.
 */
#include "framework/ui/screens/failure_text.h"

namespace zemko {

QString TooLargeText() {
    return qtTrId("TXT_SERVER_TOO_LARGE");
}

QString FailureText(bool tooLarge, const QString& otherwise) {
    return tooLarge ? TooLargeText() : otherwise;
}

} // namespace zemko
