#include "tests/support/services/test_services.h"

#include "platform/base/files.h"

namespace zemko::test {

TestServices::TestServices(const RuntimeOptions& options)
    : LocalServices({.dataDir = options.dataDir + "/services",
                     .settings = options.settings,
                     .passwordIterations = 10,
                     .streamPause = std::chrono::milliseconds(1),
                     .recordRequests = true}) {}

TestServices::~TestServices() {
    Stop();
    EXPECT_EQ(router.UnknownRequests().join(", ").toStdString(), "")
        << "No route took these requests";
}

QString TestServices::MailLink(const QString& email) const {
    const QDir folder(options.dataDir + "/mail");
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name | QDir::Reversed)) {
        const QStringList lines =
            QString::fromUtf8(Files::Read(file.filePath())).trimmed().split('\n');
        if (lines.first() == "To: " + email)
            return lines.last();
    }
    return {};
}

} // namespace zemko::test
