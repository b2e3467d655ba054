#pragma once

#include "platform/engine/runtime.h"

#include <QFile>

namespace zemko {

/// Where the stand-ins for the analytics services report: analytics.jsonl in the data folder, one
/// {"time", "sdk", "event", "parameters"} per line. Nothing leaves the machine.
class AnalyticsJournal : public Service<AnalyticsJournal> {
public:
    /// In the data folder.
    static constexpr char kFile[] = "analytics.jsonl";

    AnalyticsJournal();

    /// A journal that cannot be written is logged once, and never fails its caller.
    void Append(const QString& sdk, const QString& event, const QJsonObject& parameters = {});

    /// The entries of this and earlier runs, oldest first.
    std::vector<QJsonObject> Entries() const;

private:
    bool Open(QString& why);

    const QString path;
    /// Opened by its descriptor, and so without a name of its own.
    QFile file;
    bool failed = false;
};

} // namespace zemko
