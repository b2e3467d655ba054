/*
 * Looks up a sound by bank name, then by sound name, and plays its clip with the settings stored
 * beside it.
 */
#include "framework/core/audio/sound_database.h"

namespace zemko {

std::shared_ptr<Sound> SoundDatabase::Play(const QString& databaseName,
                                           const QString& soundName) const {
    if (const auto bank = std::ranges::find(databases, databaseName, &SoundBank::name);
        bank != databases.end()) {
        // The first match counts, so a duplicate name is never reached; a bank without the sound
        // ends in the same error as a missing bank.
        const auto sound = std::ranges::find(bank->sounds, soundName, &NamedSound::name);
        if (sound != bank->sounds.end())
            return PlayClip(sound->clip,
                            {bank->mixerGroup, sound->volume, sound->pitch, sound->loop});
    }
    Log::Error(QString("There is no sound %1/%2").arg(databaseName, soundName));
    return nullptr;
}

std::shared_ptr<Sound> SoundDatabase::PlayClip(const QString& clip, const PlayOptions& options) {
    std::shared_ptr<Sound> sound;
    Guarded([&] { sound = Audio::Ins().Play(Audio::Ins().Load(clip), options); });
    return sound;
}

} // namespace zemko
