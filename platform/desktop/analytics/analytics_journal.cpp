/*
 * Writes each event as a line of JSON at the end of a file, and reads the lines back. Append opens
 * the file on first use and keeps it open, while Entries reads it separately by its path.
 */
#include "platform/desktop/analytics/analytics_journal.h"

#include "platform/base/files.h"
#include "platform/base/json.h"

#include <QJsonDocument>

#include <fcntl.h>
#include <unistd.h>

namespace zemko {

AnalyticsJournal::AnalyticsJournal() : path(Runtime::Current().DataPath(kFile)) {}

void AnalyticsJournal::Append(const QString& sdk, const QString& event,
                              const QJsonObject& parameters) {
    const QJsonObject entry{{"time", Clock::Ins().Now().toUTC().toString(Qt::ISODateWithMs)},
                            {"sdk", sdk},
                            {"event", event},
                            {"parameters", parameters}};
    QString why;
    // A failed opening leaves the file closed, so the next Append tries again.
    const bool written = (file.isOpen() || Open(why)) && file.write(Json::Print(entry) + '\n') >= 0;
    // The flag is touched only on a failure, so the first one is logged and later ones stay
    // silent. An empty reason means that QFile itself failed and holds the message.
    if (!written && !std::exchange(failed, true))
        Log::Error("Cannot write " + path + ": " + (why.isEmpty() ? file.errorString() : why));
}

bool AnalyticsJournal::Open(QString& why) {
    // Appended to only where it is the user's own file: a link at its name is not followed, and
    // a FIFO does not hold the app until a reader comes.
    int opened = -1;
    try {
        opened = Files::OpenOwn(path, O_WRONLY | O_APPEND | O_CREAT);
    } catch (const Error& error) {
        why = error.Message();
        return false;
    }
    // Unbuffered, so an entry is handed to the system before Append returns and Entries can see
    // it. Once opened, the QFile closes the descriptor; if that fails, it remains ours to close.
    if (file.open(opened, QIODevice::Append | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return true;
    ::close(opened);
    return false;
}

std::vector<QJsonObject> AnalyticsJournal::Entries() const {
    std::vector<QJsonObject> entries;
    if (!QFile::exists(path))
        return entries;
    for (const QByteArray& line : Files::Read(path).split('\n')) {
        // Skips what is not a JSON object, such as the empty piece after the last newline.
        if (const auto entry = QJsonDocument::fromJson(line); entry.isObject())
            entries.push_back(entry.object());
    }
    return entries;
}

} // namespace zemko
