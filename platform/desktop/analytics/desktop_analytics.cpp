#include "platform/desktop/analytics/desktop_analytics.h"

#include "platform/desktop/analytics/analytics_journal.h"
#include "platform/ports/analytics/engine_analytics.h"
#include "platform/ports/analytics/uninstall_tracking.h"

namespace zemko {
namespace {

class JournalEngineAnalytics : public EngineAnalytics {
public:
    Task<> Initialize() override { return NextFrame(); }
    Task<> CheckForRequiredConsents() override { return NextFrame(); }
    void CustomData(const QString& name, const QJsonObject& parameters) override {
        AnalyticsJournal::Ins().Append("engine", name, parameters);
    }
    // The journal holds nothing back.
    void Flush() override {}
};

class JournalUninstallTracking : public UninstallTracking {
public:
    // The token lets its holder send messages to this device, so it stays out of the file.
    void SetMessagingToken(const QString&) override {
        AnalyticsJournal::Ins().Append("attribution", "uninstall_token");
    }
};

} // namespace

void ProvideDesktopAnalytics() {
    Runtime& runtime = Runtime::Current();
    runtime.Provide<EngineAnalytics>(std::make_shared<JournalEngineAnalytics>());
    runtime.Provide<UninstallTracking>(std::make_shared<JournalUninstallTracking>());
}

} // namespace zemko
