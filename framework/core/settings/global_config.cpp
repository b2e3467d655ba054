/*
 * Works out the settings that take more than reading a field: a resolved server address, a
 * language's display name and an existing output folder.
 */
#include "framework/core/settings/global_config.h"

#include "framework/core/util/string_ext.h"
#include "platform/engine/net/addresses.h"

#include <QDir>

namespace zemko {

QString GlobalConfig::LeaderboardURL() const {
    // Without a profile the servers are the local services.
    return Addresses::Resolve(
        FromProfile(&ProfileConfig::leaderboardUrl, QStringLiteral("{local}")));
}

QString GlobalConfig::FindLanguageText(const QString& currentLanguage) const {
    const auto found = std::ranges::find(languages, currentLanguage, &Language::code);
    return found == languages.end() ? "English" : StringExt::ToLocalized(found->text);
}

QString GlobalConfig::GenPath() {
    const QString path = Runtime::Current().DataPath("_Game/Scripts/_gen");
    // Also makes missing parent folders, and does no harm when the folder exists.
    QDir().mkpath(path);
    return path;
}

} // namespace zemko
