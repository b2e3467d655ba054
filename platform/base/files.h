#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

/// Whole-file reads and writes. Failures throw an Error that names the file.
namespace zemko::Files {

/// The most that Read takes by default: a text, a setting or a key of the app's.
inline constexpr qint64 kMostTextBytes = 16 * 1024 * 1024;
/// The most that a picture's file may hold: a 12 MP photo, whatever its coding.
inline constexpr qint64 kMostPictureBytes = 64 * 1024 * 1024;
/// The most that a spoken clip's file may hold: some minutes of MP3.
inline constexpr qint64 kMostClipBytes = 16 * 1024 * 1024;

/// Reads one of the app's files whole, where it is the user's own (see WhyNotOwn): a link at
/// `path` is not followed, and another user's file, a file with a second name, a FIFO (which would
/// wait for a writer), a socket, a device or a folder is not read, nor is a file of more than
/// `mostBytes`. The rule is checked on what was opened, so that nothing can be put in its place
/// between the look and the read; a device is not even opened. What it refuses is logged with its
/// path and why, and left as it is. Throws an Error that says why; resources are read as they are.
QByteArray Read(const QString& path, qint64 mostBytes = kMostTextBytes);
/// The same, opened and checked but not read, for a reader that takes it bit by bit: returns the
/// descriptor of the user's own regular file of `mostBytes` at most, opened to read and blocking.
int OpenToRead(const QString& path, qint64 mostBytes);
/// The same, as `file`, for a reader that takes a QIODevice, such as QImageReader.
void OpenToRead(QFile& file, const QString& path, qint64 mostBytes);
/// Reads whole a regular file that is not the app's: one that the user chose, wherever a link
/// leads and whoever owns it. A FIFO, a socket, a device or a folder throws without being opened or
/// waited on, as does a file of more than `mostBytes`.
QByteArray ReadChosen(const QString& path, qint64 mostBytes);
/// The same, opened and checked but not read: the descriptor, opened to read and blocking.
int OpenChosen(const QString& path, qint64 mostBytes);
void OpenChosen(QFile& file, const QString& path, qint64 mostBytes);

/// Whether `path` names something inside `folder`, as written: neither is looked up on the disk.
bool IsWithin(const QString& path, const QString& folder);

/// Writes the file whole or not at all, creating its folders first. What is at `path` must be the
/// user's own (see WhyNotOwn): a link there is not written through, and anything else throws.
void Write(const QString& path, const QByteArray& bytes);

/// The rule for a name of the app's: what is at `path` itself must be the user's own regular file
/// or folder, and a file must have that name alone. Otherwise says why, beginning with the path: it
/// is a link (which is not followed), another user's, a file with a second name (a hard link,
/// through which a write reaches another's file), or a FIFO, a socket or a device. Empty when it is
/// the user's own, or when nothing is there.
QString WhyNotOwn(const QString& path);
/// The same, for what was opened at `path` with O_NOFOLLOW | O_NONBLOCK, so that nothing can be
/// put in its place between the look and the use.
QString WhyNotOwn(int descriptor, const QString& path);
/// Whether the user's own regular file at `path` has that one fault: a second name, as a copy made
/// with `cp -al` or a de-duplicator leaves it. What it holds is the user's, and a copy of it that
/// takes its place may be used.
bool HasOnlyASecondName(const QString& path);

/// Opens one of the app's files, as ::open does with `flags` and `mode`, and returns its descriptor
/// once it is the user's own. A link there is not followed, and a FIFO does not wait for a writer.
/// Throws an Error that says why (see WhyNotOwn).
int OpenOwn(const QString& path, int flags, unsigned mode = 0600);

/// Makes the folder `name` within `root`, and each folder on the way, and returns its path. Each of
/// them must be the user's own folder (see WhyNotOwn): a link among them is neither written through
/// nor followed, and throws, as does one that cannot be made.
QString OwnFolder(const QString& root, const QString& name);

/// Empties and removes the folder `name` within `root`, where it and each folder on the way are
/// the user's own; a link at one of them is left as it is, with what it leads to. False when
/// something is left.
bool RemoveOwnFolder(const QString& root, const QString& name);

/// Whether there is a symbolic link at `path` itself, whether or not it leads anywhere.
bool IsLink(const QString& path);

/// Whether anything is at `path` itself: a dangling link counts.
bool Exists(const QString& path);

/// Renames `from` to `to` unless something is at `to` already, a link included, which is neither
/// replaced nor followed. Returns 0, or the errno of the failure: EEXIST when `to` is taken.
int RenameWithoutReplacing(const QString& from, const QString& to);

/// For the tests alone: called, where it is set, with the path that Read, OpenToRead, ReadChosen
/// or OpenChosen has looked at, between that look and the open, so that a test can put something
/// else there at that very moment.
using BetweenLookAndOpen = void (*)(const QString& path);
/// Sets it, and returns the one that was set.
BetweenLookAndOpen SetBetweenLookAndOpen(BetweenLookAndOpen call);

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
