/*
 * Wraps TrackingManager::SendEvent in three helpers that differ only in the event name, each
 * passing its argument under "action". The constants further down are plain strings for gameplay
 * steps. The helpers take any text and do not check it against those constants.
 */
#pragma once

#include "app/backend/namespace.h"
#include "framework/analytics/tracking_manager.h"

/// The three events that every feature reports. `action` is the feature's code, such as "gchat".
namespace vela::TrackingVelaManager {

inline void SendEventUsingFeature(const QString& action) {
    TrackingManager::SendEvent("using_feature", {"action", action});
}

inline void SendEventSelectFeature(const QString& action) {
    TrackingManager::SendEvent("select_feature", {"action", action});
}

// The event goes out as "error_popup", which differs from the helper's own name.
inline void SendEventError(const QString& action) {
    TrackingManager::SendEvent("error_popup", {"action", action});
}

} // namespace vela::TrackingVelaManager

namespace vela::TrackingGameplayConstants {

inline constexpr auto kPlay = "play";
inline constexpr auto kPlay1 = "play_1";
inline constexpr auto kDeal = "deal";
inline constexpr auto kNo_deal = "no deal";
inline constexpr auto kPick_case = "pick_case";
inline constexpr auto kEnd_round_1 = "end_round_1";
inline constexpr auto kStart_round_2 = "start_round_2";
inline constexpr auto kEnd_round_2 = "end_round_2";
inline constexpr auto kStart_round_3 = "start_round_3";
inline constexpr auto kEnd_round_3 = "end_round_3";
inline constexpr auto kStart_final = "start_final";
// The text is a bare "yes" or "no", so the value alone does not tell that a swap was meant.
inline constexpr auto kYes_swap = "yes";
inline constexpr auto kNo_swap = "no";
inline constexpr auto kCollection = "collection";
inline constexpr auto kFirst_score = "first_score";
inline constexpr auto kScore = "score";
inline constexpr auto kHigh_score = "high_score";

} // namespace vela::TrackingGameplayConstants
