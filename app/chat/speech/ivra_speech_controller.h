#pragma once

#include "app/backend/namespace.h"
#include "framework/core/singleton.h"
#include "platform/base/event.h"
#include "platform/engine/audio/audio.h"

namespace vela {

/// Plays one speech clip at a time: a file of the speech cache, or a voice sample by address or
/// path. It is busy from the start of a load until the clip has played or is stopped; a play asked
/// for meanwhile is refused with a notice. Every play that was accepted ends with `onStop`, also
/// one whose clip could not be loaded.
class IvraSpeechController : public QObject, public SingletonMono<IvraSpeechController> {
    Q_OBJECT
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)

public:
    /// The spoken messages, within the data folder.
    static constexpr char kFolder[] = "Speech";

    IvraSpeechController();

    bool IsPlaying() const { return isPlaying; }

    /// The speech cache, under the data folder.
    static QString GetAudioPath(const QString& name);
    static bool IsExitsAudio(const QString& name);
    /// Replaces any file of that name.
    Task<> SaveAudioClip(QByteArray bytes, QString name);

    /// `callback`, when given, sees the clip before it plays.
    void LoadAndPlay(const QString& name,
                     std::function<void(const AudioClipPtr&)> callback = nullptr);
    /// A web address is read as WAV, anything else as a local MP3 file.
    void LoadAndPlayWithPath(const QString& path);
    /// Loads the cache file without playing it; a clip that cannot be loaded is not handed over.
    Task<> LoadClipFromMp3(std::function<void(const AudioClipPtr&)> onClipLoaded, QString name);
    /// Ends any play or load at once.
    void Stop();

    /// The clip's length in seconds, as it starts.
    Event<float> onPlay;
    Event<> onStop;

signals:
    void playingChanged();

private:
    /// Null when it cannot be loaded. Never throws.
    static Task<AudioClipPtr> Load(QString path);
    Task<> Play(QString path, std::function<void(const AudioClipPtr&)> callback);
    void SetPlaying(bool playing);
    void End();

    bool isPlaying = false;
    Task<> loading;
    std::shared_ptr<Sound> sound;
    Timer tweenAudio;
};

} // namespace vela
