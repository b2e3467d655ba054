#pragma once

#include "app/backend/namespace.h"
#include "framework/data/records/user_data.h"

/// The values of the profile record that the app uses. The keys are ids of the user property table;
/// the record notifies a change under the key's decimal text.
namespace vela::UserProperty {

inline constexpr int kVip = 2131416274;
inline constexpr int kPremium = 1329570905;
inline constexpr int kDarkTheme = 1417017954;
inline constexpr int kIsSubcription = 1054076921;
inline constexpr int kIsDoneTutorial = 1457748613;
inline constexpr int kUserId = 153038999;
inline constexpr int kName = 678389507;
inline constexpr int kLanguage = 945992776;
inline constexpr int kLocalName = 168224700;

// clang-format off
inline StatValue Vip() { return UserData::Stat(kVip); }
inline StatValue Premium() { return UserData::Stat(kPremium); }
/// 0 is the dark theme, anything else the light one.
inline StatValue DarkTheme() { return UserData::Stat(kDarkTheme); }
/// 1 for a subscriber.
inline StatValue IsSubcription() { return UserData::Stat(kIsSubcription); }
inline StatValue IsDoneTutorial() { return UserData::Stat(kIsDoneTutorial); }
/// The name that the app shows.
inline QString LocalName() { return UserData::Attr(kLocalName).AsString(); }

inline void SetVip(StatValue value) { UserData::SetStat(kVip, value); }
inline void SetPremium(StatValue value) { UserData::SetStat(kPremium, value); }
inline void SetDarkTheme(StatValue value) { UserData::SetStat(kDarkTheme, value); }
inline void SetIsSubcription(StatValue value) { UserData::SetStat(kIsSubcription, value); }
inline void SetIsDoneTutorial(StatValue value) { UserData::SetStat(kIsDoneTutorial, value); }
inline void SetLocalName(const QString& name) { UserData::SetAttr(kLocalName, name); }

inline QString UserId() { return UserData::UserId(); }
inline QString Name() { return UserData::UserName(); }
inline QString Language() { return UserData::Language(); }
inline int OfflineDay() { return UserData::OfflineDay(); }
inline bool FirstLoginDay() { return UserData::FirstLoginDay(); }
inline bool Linked() { return UserData::Linked(); }
inline bool MusicOn() { return UserData::MusicOn(); }
inline bool SfxOn() { return UserData::SfxOn(); }
inline bool HapticOn() { return UserData::HapticOn(); }

inline void SetUserId(const QString& id) { UserData::SetUserId(id); }
inline void SetName(const QString& name) { UserData::SetUserName(name); }
inline void SetLanguage(const QString& language) { UserData::SetLanguage(language); }
inline void SetLinked(bool on) { UserData::SetLinked(on); }
inline void SetMusicOn(bool on) { UserData::SetMusicOn(on); }
inline void SetSfxOn(bool on) { UserData::SetSfxOn(on); }
inline void SetHapticOn(bool on) { UserData::SetHapticOn(on); }

inline void Save() { UserData::Ins().Save(); }
// clang-format on

} // namespace vela::UserProperty
