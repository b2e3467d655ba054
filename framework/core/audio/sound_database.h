#pragma once

#include "framework/core/singleton.h"
#include "platform/engine/audio/audio.h"

namespace zemko {

struct NamedSound {
    QString name;
    /// A path below assets/.
    QString clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};
BOOST_DESCRIBE_STRUCT(NamedSound, (), (name, clip, volume, pitch, loop))

/// Sounds that play through one group of the mixer.
struct SoundBank {
    QString name;
    QString mixerGroup;
    std::vector<NamedSound> sounds;
};
BOOST_DESCRIBE_STRUCT(SoundBank, (), (name, mixerGroup, sounds))

/// The app's sounds by name.
struct SoundDatabase : SingletonScriptObject<SoundDatabase> {
    static constexpr auto kAssetName = "SoundDatabase";

    /// None, with an error in the log, when the sound is unknown or cannot be read.
    std::shared_ptr<Sound> Play(const QString& databaseName, const QString& soundName) const;
    static std::shared_ptr<Sound> PlayClip(const QString& clip, const PlayOptions& options);

    std::vector<SoundBank> databases;
};
BOOST_DESCRIBE_STRUCT(SoundDatabase, (), (databases))

} // namespace zemko
