#pragma once

namespace zemko {

/// Provides the analytics ports, which all write to the AnalyticsJournal.
void ProvideDesktopAnalytics();

} // namespace zemko
