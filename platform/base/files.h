#pragma once

#include <QByteArray>
#include <QString>

/// Whole-file reads and writes. Failures throw an Error that names the file.
namespace zemko::Files {

QByteArray Read(const QString& path);

/// Writes the file whole or not at all, creating its folders first.
void Write(const QString& path, const QByteArray& bytes);

} // namespace zemko::Files
