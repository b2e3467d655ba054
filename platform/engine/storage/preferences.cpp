#include "platform/engine/storage/preferences.h"

#include "platform/base/data_names.h"
#include "platform/base/files.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace zemko {
namespace {

/// Whether `path` holds what an INI file can hold, and all of it could be read.
bool ReadsWhole(const QString& path, const QSettings& settings) {
    QByteArray bytes;
    try {
        bytes = Files::Read(path);
    } catch (const Error&) {
        return false;
    }
    // QSettings takes bytes that are not text for keys and values without a complaint.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return settings.status() == QSettings::NoError && !utf8.hasError();
}

/// Keeps the bytes of a file that could not be read whole beside it, under a name not yet taken,
/// and returns that name; empty where it could be kept nowhere.
QString SetAside(const QString& path) {
    // A name taken by a link, even one that leads nowhere, is not written through.
    QString aside = path + ".damaged";
    for (int copy = 2; Files::Exists(aside) && copy <= 100; ++copy)
        aside = QString("%1.damaged-%2").arg(path).arg(copy);
    // Copied where it can be read, so that the keys that could be read stay in use; moved where it
    // cannot, so that the first write does not replace what nobody could read.
    if (Files::CopyToNew(path, aside) || Files::RenameWithoutReplacing(path, aside) == 0) {
        Log::Warning("The preferences could not be read whole, and were kept as " + aside);
        return aside;
    }
    Log::Error("The preferences could not be read whole, nor kept aside: " + path);
    return {};
}

/// `path`, where it is the user's own or nothing is there; otherwise no file at all.
QString OwnOrNone(const QString& path) {
    const QString why = Files::WhyNotOwn(path);
    if (why.isEmpty())
        return path;
    Log::Error("The preferences are not read: " + why);
    return {};
}

} // namespace

Preferences::Preferences()
    : path(Runtime::Current().DataPath(kFile)), file(OwnOrNone(path), QSettings::IniFormat) {
    // A run that only tells why the data folder cannot be used writes nothing there; what is
    // not the user's own is told at the start.
    if (Runtime::Current().Options().readOnly || file.fileName().isEmpty() || !QFile::exists(path))
        return;
    if (!ReadsWhole(path, file))
        setAsideAs = SetAside(path);
    else
        Files::KeepPrivate(path);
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
    QString why = file.fileName().isEmpty() ? path + " was not the user's own when the app started"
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
