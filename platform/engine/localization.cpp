/*
 * Finds a text by its id in the chosen language, with English behind it. The constructor and
 * SetLanguage hand translators to Qt through Install, while Translate searches the catalogues
 * itself; both get them from Catalogue, which reads a language's files on first use.
 */
#include "platform/engine/localization.h"

#include "platform/engine/storage/preferences.h"

#include <QCoreApplication>
#include <QFile>

namespace zemko {
namespace {

constexpr auto kLanguageKey = "language";
constexpr auto kFallbackLanguage = "en-US";

} // namespace

Localization::Localization()
    : language(Preferences::Ins().GetString(kLanguageKey, kFallbackLanguage)) {
    Install(language);
}

void Localization::SetLanguage(const QString& code) {
    if (code == language)
        return;
    for (QTranslator& texts : Catalogue(language))
        QCoreApplication::removeTranslator(&texts);
    language = code;
    Install(language);
    Preferences::Ins().SetString(kLanguageKey, code);
    // Raised last, so that listeners find the new texts and the stored choice in place.
    languageChanged();
}

QString Localization::Translate(const QString& id, const QString& languageCode) {
    for (const QString& code : {languageCode, QString(kFallbackLanguage)}) {
        const auto& catalogue = Catalogue(code);
        // Backwards, to match Qt's order: the first asset folder's translator is last in the list
        // and wins.
        for (auto texts = catalogue.rbegin(); texts != catalogue.rend(); ++texts) {
            if (const QString text = texts->translate(nullptr, id.toUtf8()); !text.isEmpty())
                return text;
        }
    }
    return {};
}

void Localization::Install(const QString& languageCode) {
    // Qt asks the translator that was installed last first.
    for (const QString& code : {QString(kFallbackLanguage), languageCode}) {
        for (QTranslator& texts : Catalogue(code)) {
            // Removed first, so that a catalogue that serves both codes is not installed twice.
            QCoreApplication::removeTranslator(&texts);
            QCoreApplication::installTranslator(&texts);
        }
    }
}

std::list<QTranslator>& Localization::Catalogue(const QString& languageCode) {
    // The region is dropped: "pt-BR" and "pt-PT" both become "pt". A language without files keeps
    // an empty list and is not looked for again.
    const QString name = languageCode.section('-', 0, 0).toLower();
    const auto [entry, isNew] = catalogues.try_emplace(name);
    if (isNew) {
        for (const QString& root : Runtime::Current().Options().assetRoots) {
            const QString path = root + "/i18n/" + name + ".qm";
            if (QFile::exists(path) && !entry->second.emplace_front().load(path))
                Log::Error("Cannot read the texts in " + path);
        }
    }
    return entry->second;
}

} // namespace zemko
