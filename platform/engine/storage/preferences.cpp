#include "platform/engine/storage/preferences.h"

#include "platform/base/data_names.h"
#include "platform/base/files.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <sys/stat.h>

#include <cerrno>

namespace zemko {
namespace {

/// The most that the file may hold: its settings take a few KiB.
constexpr qint64 kMostBytes = 1024 * 1024;

/// Whether `path` holds what an INI file can hold, and all of it could be read.
bool ReadsWhole(const QString& path, const QSettings& settings) {
    QByteArray bytes;
    try {
        bytes = Files::Read(path, kMostBytes);
    } catch (const Error&) {
        return false;
    }
    // QSettings takes bytes that are not text for keys and values without a complaint.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return settings.status() == QSettings::NoError && !utf8.hasError();
}

/// Moves what stands at `path` and could not be read whole beside it, under a name not yet taken,
/// and returns that name; empty where it could be kept nowhere. Moved, never copied: nothing of
/// its size is written, however large it is.
QString SetAside(const QString& path) {
    // A name taken by a link, even one that leads nowhere, is neither replaced nor followed.
    for (int copy = 1; copy <= 100; ++copy) {
        const QString aside =
            path + (copy == 1 ? QString(".damaged") : QString(".damaged-%1").arg(copy));
        const int failure = Files::RenameWithoutReplacing(path, aside);
        if (failure == 0) {
            Log::Warning("The preferences could not be read whole, and were kept as " + aside);
            return aside;
        }
        if (failure != EEXIST)
            break;
    }
    Log::Error("The preferences could not be read whole, nor kept aside: " + path);
    return {};
}

} // namespace

QString Preferences::Readable(const QString& path, QString& setAsideAs) {
    if (const QString why = Files::WhyNotOwn(path); !why.isEmpty()) {
        Log::Error("The preferences are not read: " + why);
        return {};
    }
    // QSettings reads the whole of what it is given at once: the bound holds before it does.
    struct stat found {};
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0 || !S_ISREG(found.st_mode) ||
        found.st_size <= kMostBytes)
        return path;
    Log::Error(QString("The preferences are not read: %1 holds %2 bytes, more than the %3 that it "
                       "may hold")
                   .arg(path)
                   .arg(found.st_size)
                   .arg(kMostBytes));
    // A run that only tells why the data folder cannot be used leaves it as it is.
    if (Runtime::Current().Options().readOnly)
        return {};
    setAsideAs = SetAside(path);
    return setAsideAs.isEmpty() ? QString() : path;
}

Preferences::Preferences()
    : path(Runtime::Current().DataPath(kFile)),
      file(Readable(path, setAsideAs), QSettings::IniFormat) {
    // A run that only tells why the data folder cannot be used writes nothing there; what is
    // not the user's own is told at the start.
    if (Runtime::Current().Options().readOnly || file.fileName().isEmpty() || !QFile::exists(path))
        return;
    if (ReadsWhole(path, file)) {
        Files::KeepPrivate(path);
        return;
    }
    setAsideAs = SetAside(path);
    // QSettings forgets what it read once the file has gone, at its next write: what could be
    // read is written anew, and stays in use.
    const QStringList kept = file.allKeys();
    if (setAsideAs.isEmpty() || kept.isEmpty() || !MayWrite())
        return;
    for (const QString& key : kept)
        file.setValue(key, file.value(key));
    Flush();
}

void Preferences::DeleteKey(const QString& key) {
    if (!MayWrite())
        return;
    file.remove(key);
    Flush();
}

void Preferences::Set(const QString& key, const QVariant& value) {
    if (!MayWrite())
        return;
    file.setValue(key, value);
    Flush();
}

bool Preferences::MayWrite() {
    // A run that only tells why the data folder cannot be used, or that another instance holds
    // it, writes nothing there.
    if (Runtime::Current().Options().readOnly)
        return false;
    // QSettings writes where a link leads, and writes a change later by itself: nothing is changed
    // in it while what is at the file's name is not the user's own.
    QString why = file.fileName().isEmpty() ? path + " could not be read when the app started"
                                            : Files::WhyNotOwn(path);
    // A folder put there since the start, which QSettings cannot replace.
    if (why.isEmpty() && QFileInfo(path).isDir() && !Files::IsLink(path))
        why = path + " is a folder, not a file";
    // At every write QSettings takes a QLockFile beside the file, which waits for good while
    // anything that it cannot remove is there, and opens and reads what is there: a FIFO, or a
    // link to one, would hold the app. What it leaves is the user's own file, and a stale one,
    // since this run holds the data folder and writes the preferences on one thread: it goes.
    const DataNames names = StoreNames::Settings(path);
    for (auto lock = names.begin() + 1; why.isEmpty() && lock != names.end(); ++lock) {
        why = StoreNames::WhyNotUsable(lock->name, lock->kind);
        if (why.isEmpty() && Files::Exists(lock->name) && !QFile::remove(lock->name))
            why = lock->name + " cannot be removed";
    }
    if (why.isEmpty())
        return true;
    Log::Error("Cannot write the preferences: " + why);
    writeRefused(why);
    return false;
}

void Preferences::Flush() {
    file.sync();
    if (file.status() == QSettings::AccessError)
        Log::Error("Cannot write " + file.fileName());
}

} // namespace zemko
