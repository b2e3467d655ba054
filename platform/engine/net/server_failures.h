#pragma once

#include "platform/engine/net/web_request.h"

/// How the latest exchange with a server ended. The layers that turn responses into errors note
/// each response here, so that whoever tells the user of a failure can say that the server sent too
/// much, where a text that blames the connection would send the user looking in the wrong place.
/// Read it where the failure is told, before the next wait: another exchange may end meanwhile.
namespace zemko::ServerFailures {

void Note(const HttpResponse& response);

/// True when the latest response noted was an answer that grew past its size limit.
bool LastWasTooLarge();

/// The text that says so then, or else `otherwise`.
QString TextOr(const QString& otherwise);

} // namespace zemko::ServerFailures
