#include "platform/engine/storage/preferences.h"

#include "platform/base/files.h"

#include <QFile>
#include <QStringDecoder>

namespace zemko {
namespace {

/// Whether `path` holds what an INI file can hold, and all of it could be read.
bool ReadsWhole(const QString& path, const QSettings& settings) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // QSettings takes bytes that are not text for keys and values without a complaint.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.readAll());
    return settings.status() == QSettings::NoError && !utf8.hasError();
}

/// Keeps the bytes of a file that could not be read whole beside it, under a name not yet taken.
void SetAside(const QString& path) {
    // A name taken by a link, even one that leads nowhere, is not written through.
    QString aside = path + ".damaged";
    for (int copy = 2; Files::Exists(aside) && copy <= 100; ++copy)
        aside = QString("%1.damaged-%2").arg(path).arg(copy);
    // Copied where it can be read, so that the keys that could be read stay in use; moved where it
    // cannot, so that the first write does not replace what nobody could read.
    if (Files::CopyToNew(path, aside) || Files::RenameWithoutReplacing(path, aside) == 0)
        Log::Warning("The preferences could not be read whole, and were kept as " + aside);
    else
        Log::Error("The preferences could not be read whole, nor kept aside: " + path);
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
    : path(Runtime::Current().DataPath("preferences.ini")),
      file(OwnOrNone(path), QSettings::IniFormat) {
    // A run that only tells why the data folder cannot be used writes nothing there; what is
    // not the user's own is told at the start.
    if (Runtime::Current().Options().readOnly || file.fileName().isEmpty() || !QFile::exists(path))
        return;
    if (!ReadsWhole(path, file))
        SetAside(path);
    else
        Files::KeepPrivate(path);
}

void Preferences::DeleteKey(const QString& key) {
    if (!IsOwnFile())
        return;
    file.remove(key);
    Flush();
}

void Preferences::Set(const QString& key, const QVariant& value) {
    if (!IsOwnFile())
        return;
    file.setValue(key, value);
    Flush();
}

bool Preferences::IsOwnFile() const {
    // QSettings writes where a link leads, and writes a change later by itself: nothing is changed
    // in it while what is at the file's name is not the user's own.
    const QString why = file.fileName().isEmpty()
                            ? path + " was not the user's own when the app started"
                            : Files::WhyNotOwn(path);
    if (why.isEmpty())
        return true;
    Log::Error("Cannot write the preferences: " + why);
    return false;
}

void Preferences::Flush() {
    file.sync();
    if (file.status() == QSettings::AccessError)
        Log::Error("Cannot write " + file.fileName());
}

} // namespace zemko
