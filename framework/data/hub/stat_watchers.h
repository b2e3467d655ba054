#pragma once

#include "platform/base/owner.h"

namespace zemko {

struct StatProgressGroupDetail;

/// Keeps layers, locks and reward tracks in step with the profile's stats. A watcher runs inside
/// the stat's notification, so one that sets a stat may run again before it returns.
namespace StatWatchers {

/// Watches every stat that the tables name for as long as `owner` lives, and runs each watcher
/// once.
void Subscribe(const Owner& owner);

/// Unlocks the features and items whose condition on that stat is met.
void UpdateUnlockCondition(int statId);

/// On an active track the stat itself reaches the steps.
void UpdateActiveProgress(const StatProgressGroupDetail& group);
void UpdatePremiumActiveProgress(const StatProgressGroupDetail& group);
/// On a passive one the stat is a level, which follows a second stat that holds the progress.
void UpdatePassiveProgress(const StatProgressGroupDetail& group);
void UpdatePremiumPassiveProgress(const StatProgressGroupDetail& group);

} // namespace StatWatchers
} // namespace zemko
