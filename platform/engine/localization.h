#pragma once

#include "platform/engine/runtime.h"

#include <QTranslator>

#include <list>
#include <map>

namespace zemko {

/// The texts of assets/i18n by their "TXT_" id. QML reads the same texts with qsTrId().
/// A text that a language lacks comes from English.
class Localization : public Service<Localization> {
public:
    Localization();

    /// A code such as "en-US". The choice is kept in the preferences.
    const QString& Language() const { return language; }
    void SetLanguage(const QString& code);
    Event<> languageChanged;

    /// The empty text when there is no such id.
    QString Translate(const QString& id) { return Translate(id, language); }
    QString Translate(const QString& id, const QString& languageCode);

private:
    /// One translator for each asset folder that has the language, the first folder's last.
    std::list<QTranslator>& Catalogue(const QString& languageCode);
    void Install(const QString& languageCode);

    QString language;
    std::map<QString, std::list<QTranslator>> catalogues;
};

} // namespace zemko
