#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/task.h"

#include <QImage>

/// Pictures as files, by a name that may come from a server. File failures throw.
namespace vela::FileHandler {

/// A name made safe for a file: "/", "\", "%" and control characters are percent-encoded.
QString EncodeName(const QString& name);

/// The cache of the bots' pictures, within the data folder.
constexpr char kFolder[] = "CreatureSavedImages";

QString pathTexture();
/// Where the picture of that name is kept. It holds PNG, whatever its ending.
QString PathOf(const QString& name);

void CheckFileSaveFolder();
/// Encodes and writes off the main thread, whole or not at all. A file that exists is left alone.
Task<> SaveImage(QImage texture, const QString& name);
std::optional<QByteArray> GetBytes(const QString& name);

} // namespace vela::FileHandler
