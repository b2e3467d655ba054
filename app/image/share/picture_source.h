#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/task.h"

#include <QImage>

/// A picture that a server names, as a web address or as Base64 text.
namespace vela::PictureSource {

/// The encoded picture: downloaded from http(s), or decoded from Base64. Throws when there is
/// none, so that no caller mistakes a failure for a picture.
Task<QByteArray> Bytes(QString source);
/// Decoded off the main thread; null after any failure.
Task<QImage> Load(QString source);

} // namespace vela::PictureSource
