#pragma once

#include "platform/engine/audio/audio.h"
#include "platform/engine/scene/component.h"

namespace zemko {

/// Which sound to play. In a layout: `soundyData.soundName: "Coin"`.
struct SoundyData {
    Q_GADGET
    QML_VALUE_TYPE(soundyData)
    Q_PROPERTY(int source MEMBER source)
    Q_PROPERTY(QString databaseName MEMBER databaseName)
    Q_PROPERTY(QString soundName MEMBER soundName)
    Q_PROPERTY(QString audioClip MEMBER audioClip)
    Q_PROPERTY(QString outputMixerGroup MEMBER outputMixerGroup)

public:
    /// A sound of the database, a clip below assets/, or one that this app leaves to others.
    enum Source { Named, Clip, OutsidePackage };

    /// The same for all descriptions of one sound.
    QString Id() const { return source == Clip ? audioClip : databaseName + ':' + soundName; }
    bool operator==(const SoundyData&) const = default;

    int source = Named;
    QString databaseName = "General";
    QString soundName;
    QString audioClip;
    QString outputMixerGroup;
};

/// What the two players share. With `playOnStart`, a player plays in its first frame and whenever
/// it is enabled again.
class SoundPlayerBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool playOnStart MEMBER playOnStart)
    Q_PROPERTY(float delayOnStart MEMBER delayOnStart)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(float volume MEMBER volume)
    Q_PROPERTY(float pitch MEMBER pitch)

public:
    Q_INVOKABLE void Play();
    /// Starts a sound, whatever else plays. None when it does not start.
    std::shared_ptr<Sound> Play(const SoundyData& data) const;

    bool playOnStart = false;
    /// Seconds of real time.
    float delayOnStart = 0;
    /// These apply to a clip; a named sound has its own.
    bool loop = false;
    float volume = 1;
    float pitch = 1;

protected:
    virtual void PlayOwnSound() = 0;
    void OnFirstFrame() override;
    void OnEnable() override;

private:
    bool initialized = false;
};

/// Plays one sound effect, and not again while it still sounds.
class SoundyPlayer : public SoundPlayerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::SoundyData soundyData MEMBER soundyData)
    Q_PROPERTY(bool singleChannel MEMBER singleChannel)
    Q_PROPERTY(float skipDuration MEMBER skipDuration)

public:
    Q_INVOKABLE void Stop();
    QString Id() const { return soundyData.Id(); }

    /// Whether starts of the sound with that id are blocked.
    static bool CheckSingleChannel(const QString& key);
    static void UpdateSingleChannel(const QString& key, bool playing);

    SoundyData soundyData;
    /// Among the players that have this on, no two start one sound within `skipDuration` seconds.
    bool singleChannel = false;
    float skipDuration = 0.1f;

private:
    void PlayOwnSound() override;

    std::shared_ptr<Sound> soundController;
};

/// Plays background music in place of the music that plays now, whichever player started that.
class MusicPlayer : public SoundPlayerBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zemko::SoundyData musicData MEMBER musicData)
    Q_PROPERTY(bool playWithFading MEMBER playWithFading)
    Q_PROPERTY(float fadingDuration MEMBER fadingDuration)

public:
    MusicPlayer() { playOnStart = true; }

    Q_INVOKABLE void Stop(bool withFading);

    static void FadeIn(const std::shared_ptr<Sound>& controller, float endValue, float duration);
    /// Stops the sound at the end.
    static void FadeOut(const std::shared_ptr<Sound>& controller, float duration);

    SoundyData musicData;
    bool playWithFading = true;
    float fadingDuration = 0.5;

private:
    void PlayOwnSound() override;
};

} // namespace zemko
