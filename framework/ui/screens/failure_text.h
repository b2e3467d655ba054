#pragma once

#include <QString>

namespace zemko {

/// "The server's answer was too large": what a screen says when the server sent more than a call
/// could take.
QString TooLargeText();

/// How a screen tells a failed call: in its own words, unless the server sent too much, which those
/// words would blame on a connection that is fine.
QString FailureText(bool tooLarge, const QString& otherwise);

} // namespace zemko
