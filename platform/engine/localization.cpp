#include "platform/engine/localization.h"

#include "platform/engine/assets.h"
#include "platform/engine/storage/preferences.h"

#include <QCoreApplication>

namespace zemko {
namespace {

constexpr auto kLanguageKey = "language";
constexpr auto kFallbackLanguage = "en-US";

} // namespace

Localization::Localization()
    : language(Preferences::Ins().GetString(kLanguageKey, kFallbackLanguage)) {
    QCoreApplication::installTranslator(&Catalogue(kFallbackLanguage));
    QCoreApplication::installTranslator(&Catalogue(language));
}

void Localization::SetLanguage(const QString& code) {
    if (code == language)
        return;
    QCoreApplication::removeTranslator(&Catalogue(language));
    language = code;
    QCoreApplication::installTranslator(&Catalogue(language));
    Preferences::Ins().SetString(kLanguageKey, code);
    languageChanged();
}

QString Localization::Translate(const QString& id, const QString& languageCode) {
    const QByteArray key = id.toUtf8();
    const QString text = Catalogue(languageCode).translate(nullptr, key);
    return text.isEmpty() ? Catalogue(kFallbackLanguage).translate(nullptr, key) : text;
}

QTranslator& Localization::Catalogue(const QString& languageCode) {
    const QString name = languageCode.section('-', 0, 0).toLower();
    const auto [entry, isNew] = catalogues.try_emplace(name);
    if (const QString path = isNew ? Assets::Find("i18n/" + name + ".qm") : QString();
        !path.isEmpty() && !entry->second.load(path))
        Log::Error("Cannot read the texts in " + path);
    return entry->second;
}

} // namespace zemko
