#pragma once

#include <QString>

/// The volumes of the mixer's groups, in decibels. They are not stored: the profile's switches are.
namespace zemko::Soundy {

QString MusicParam();
QString SfxParam();
QString IngameSfxParam();

/// Each fades from the present volume over `duration` seconds of game time, in place of an earlier
/// fade of that group.
void ToMute(const QString& volumeParam, float duration);
void ToUnmute(const QString& volumeParam, float duration);

/// Leaves a running fade alone.
void SetVolume(const QString& volumeParam, float volume);
float GetVolume(const QString& volumeParam);

} // namespace zemko::Soundy
