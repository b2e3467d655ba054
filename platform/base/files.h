#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

/// Whole-file reads and writes. Failures throw an Error that names the file.
namespace zemko::Files {

QByteArray Read(const QString& path);

/// Writes the file whole or not at all, creating its folders first. A link at `path` is not
/// written through, and throws.
void Write(const QString& path, const QByteArray& bytes);

/// Whether there is a symbolic link at `path` itself, whether or not it leads anywhere.
bool IsLink(const QString& path);

/// Whether anything is at `path` itself: a dangling link counts.
bool Exists(const QString& path);

/// Renames `from` to `to` unless something is at `to` already, a link included, which is neither
/// replaced nor followed. Returns 0, or the errno of the failure: EEXIST when `to` is taken.
int RenameWithoutReplacing(const QString& from, const QString& to);

/// Copies `from` to a file made anew at `to`, owner-only; false when `to` is taken (even by a
/// link, which is not followed) or the copy fails, which leaves nothing at `to`.
bool CopyToNew(const QString& from, const QString& to);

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
