/*
 * Holds the fixed wording of error, maintenance and account deletion messages. The constants are
 * plain UTF-8 character pointers, and several contain a curly apostrophe, so code that turns them
 * into a QString has to read them as UTF-8.
 */
#pragma once

// Texts for ConfirmDialog, which turns their size tags into formatting.

namespace vela::NotificationDefine {

// Each size tag opens its own line: the first is shown at 100%, the one after the line break at
// 70%.
inline constexpr auto TXT_ERR =
    "<size=100%> Oops! Something went wrong.\n<size=70%> Our team has been notified.";
inline constexpr auto TXT_MAINTENANCE_IMGPRO =
    "<size=90%> Image to image Pro is currently under maintenance. We’ll be back shortly";
inline constexpr auto TXT_MAINTENANCE_IMGBASSIC =
    "<size=90%> Image to image Bassic is currently under maintenance. We’ll be back shortly";
inline constexpr auto TXT_MAINTENANCE_TXTPRO =
    "<size=90%> Text to image Pro is currently under maintenance. We’ll be back shortly";
inline constexpr auto TXT_MAINTENANCE_TXTBASSIC =
    "<size=90%> Text to image Bassic is currently under maintenance. We’ll be back shortly";
inline constexpr auto TXT_DELETE =
    "Are you sure you want to delete your account? This will permanently erase your account.";

} // namespace vela::NotificationDefine

namespace vela::TitleDefine {

inline constexpr auto TXT_MAINTENANCE = "<size=80%> Sorry, we’re down for server maintenance";

} // namespace vela::TitleDefine
