#include "platform/desktop/analytics/analytics_journal.h"

#include "platform/base/files.h"
#include "platform/base/json.h"

#include <QJsonDocument>

namespace zemko {

AnalyticsJournal::AnalyticsJournal() : file(Runtime::Current().DataPath("analytics.jsonl")) {}

void AnalyticsJournal::Append(const QString& sdk, const QString& event,
                              const QJsonObject& parameters) {
    const QJsonObject entry{{"time", Clock::Ins().Now().toUTC().toString(Qt::ISODateWithMs)},
                            {"sdk", sdk},
                            {"event", event},
                            {"parameters", parameters}};
    const bool written = (file.isOpen() || file.open(QIODevice::Append | QIODevice::Unbuffered)) &&
                         file.write(Json::Print(entry) + '\n') >= 0;
    if (!written && !std::exchange(failed, true))
        Log::Error("Cannot write " + file.fileName() + ": " + file.errorString());
}

std::vector<QJsonObject> AnalyticsJournal::Entries() const {
    std::vector<QJsonObject> entries;
    if (!file.exists())
        return entries;
    for (const QByteArray& line : Files::Read(file.fileName()).split('\n')) {
        if (const auto entry = QJsonDocument::fromJson(line); entry.isObject())
            entries.push_back(entry.object());
    }
    return entries;
}

} // namespace zemko
