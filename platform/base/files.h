#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

/// Whole-file reads and writes. Failures throw an Error that names the file.
namespace zemko::Files {

QByteArray Read(const QString& path);

/// Writes the file whole or not at all, creating its folders first.
void Write(const QString& path, const QByteArray& bytes);

/// Makes `path` and whichever of its folders are missing, each with `mode`. Throws when one
/// cannot be made.
void MakeFolders(const QString& path, QFile::Permissions mode);

/// Takes from others what they may do with an existing file or folder of the app's, and leaves the
/// owner's rights as they are. What is inside a folder keeps its modes: the folder alone keeps
/// others out. A symbolic link, and what it leads to, are left alone. False when the file system
/// keeps it open to others.
bool KeepPrivate(const QString& path);

/// While it lives, whatever this process creates is its user's alone. It keeps the modes that the
/// user's own umask gives, for what is made for the user to open elsewhere, such as a saved
/// picture, and puts that umask back when it ends. There is one at a time.
class PrivateCreation {
public:
    PrivateCreation();
    ~PrivateCreation();
    Q_DISABLE_COPY_MOVE(PrivateCreation)

    QFile::Permissions UsualFileMode() const;
    QFile::Permissions UsualFolderMode() const;

private:
    const unsigned usualMask;
};

} // namespace zemko::Files
