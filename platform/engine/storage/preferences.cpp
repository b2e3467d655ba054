#include "platform/engine/storage/preferences.h"

namespace zemko {

Preferences::Preferences()
    : file(Runtime::Current().DataPath("preferences.ini"), QSettings::IniFormat) {}

void Preferences::DeleteKey(const QString& key) {
    file.remove(key);
    Flush();
}

void Preferences::Set(const QString& key, const QVariant& value) {
    file.setValue(key, value);
    Flush();
}

void Preferences::Flush() {
    file.sync();
    if (file.status() == QSettings::AccessError)
        Log::Error("Cannot write " + file.fileName());
}

} // namespace zemko
