/*
 * Splits text into lower-case words, matches them against stems and hashes text to a number, with
 * no state but one compiled pattern.
 */
#include "services/generators/words.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QtEndian>

namespace zemko::services {

QStringList Words(const QString& text) {
    static const QRegularExpression separators(R"(\P{L}+)");
    return text.toLower().split(separators, Qt::SkipEmptyParts);
}

bool Mentions(const QStringList& words, const QString& stems) {
    return std::ranges::any_of(stems.split(' ', Qt::SkipEmptyParts), [&](const QString& stem) {
        return std::ranges::any_of(words, [&](const QString& word) {
            // "bird" takes "birds" and "birdhouse", while "sky" takes "skys" but not "skies".
            return stem.size() > 3 ? word.startsWith(stem) : word == stem || word == stem + 's';
        });
    });
}

quint64 SeedOf(const QString& text) {
    // The digest's first 8 bytes, in a fixed byte order whatever the machine's.
    return qFromLittleEndian<quint64>(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).constData());
}

} // namespace zemko::services
