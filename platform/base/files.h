#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

/// Whole-file reads and writes. Failures throw an Error that names the file.
namespace zemko::Files {

QByteArray Read(const QString& path);

/// Writes the file whole or not at all, creating its folders first.
void Write(const QString& path, const QByteArray& bytes);

/// Makes an existing folder its owner's alone, taking from others what they may do and leaving the
/// owner's rights as they are, and, when others could enter it until now, every folder (0700) and
/// file (0600) under it too. Symbolic links are left alone. False when the
/// file system keeps the folder open to others.
bool KeepPrivate(const QString& folder);

/// From now on, whatever this process creates is its user's alone.
void CreatePrivately();

/// The mode that the user's own umask gives a new file, as it was before CreatePrivately: for a
/// file made for the user to open elsewhere, such as a saved picture.
QFile::Permissions UsualFileMode();

} // namespace zemko::Files
