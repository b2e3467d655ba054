#pragma once

#include "platform/engine/runtime.h"

#include <map>

struct Mix_Chunk;

namespace zemko {

/// Decoded sound, ready to play any number of times.
struct AudioClip {
    /// Seconds.
    double Length() const;

    QString name;
    /// Interleaved 16-bit stereo at the mixer's rate.
    std::vector<qint16> samples;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

struct PlayOptions {
    /// The mixer group whose volume applies; empty for none.
    QString group;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// A sound that was started. It plays on when nobody holds it.
class Sound : public Trackable {
public:
    Sound(AudioClipPtr clip, PlayOptions options);
    Q_DISABLE_COPY_MOVE(Sound)
    ~Sound();

    bool IsPlaying() const { return playing; }
    const AudioClip& Clip() const { return *clip; }
    float Volume() const { return options.volume; }
    void SetVolume(float volume);
    void Stop();

    /// Raised once, when it ends or is stopped.
    Event<> stopped;

private:
    friend class Audio;

    void Start();
    void SetPaused(bool paused);
    void ApplyVolume();
    void ReleaseChunk();

    AudioClipPtr clip;
    PlayOptions options;
    Mix_Chunk* chunk = nullptr;
    Timer end;
    /// The real time at which it ends or, while it is paused, the seconds left.
    double endsAt = 0;
    bool playing = false;
};

/// Sound output through named mixer groups. The clock decides when a sound has ended, so everything
/// behaves the same without a sound card.
class Audio : public Service<Audio> {
public:
    Audio();
    Q_DISABLE_COPY_MOVE(Audio)
    ~Audio();

    /// A short clip that ships with the app, decoded once. Throws when it is missing or unreadable.
    AudioClipPtr Load(const QString& assetName);
    /// Decodes WAV, MP3 or Ogg bytes off the main thread. The task throws when they are none of
    /// these.
    Task<AudioClipPtr> Decode(QString name, QByteArray bytes);

    std::shared_ptr<Sound> Play(AudioClipPtr clip, PlayOptions options = {});
    const std::vector<std::shared_ptr<Sound>>& Playing() const { return sounds; }

    /// In decibels: 0 leaves a sound as it is, and -80 is silence.
    float GroupVolume(const QString& group) const;
    void SetGroupVolume(const QString& group, float decibels);

    /// Holds every sound where it is, also those that start meanwhile.
    void SetPaused(bool pause);

private:
    friend Sound;

    std::map<QString, AudioClipPtr> clips;
    std::map<QString, float> groupVolumes;
    std::vector<std::shared_ptr<Sound>> sounds;
    bool paused = false;
};

} // namespace zemko
