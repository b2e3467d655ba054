#pragma once

#include "app/backend/namespace.h"
#include "platform/engine/audio/audio.h"

namespace vela {

/// The older speech player, which goes through a file. An empty path means its one temporary file.
/// A file that is missing or is no sound delivers and plays nothing.
class GoogleTTSControler : public Trackable {
public:
    /// The folder of the temporary file that a spoken answer is played from, and its name.
    static constexpr char kFolder[] = "cache";
    static constexpr char kTemporaryFile[] = "temp.mp3";

    /// Without `save`, the bytes go to the temporary file. Throws when they cannot be written.
    static void SaveAudioClip(const QByteArray& audio, const QString& savePath, bool save);
    Task<> LoadClipFromMp3(std::function<void(AudioClipPtr)> onLoaded, QString path);
    Task<> LoadAndPlay(QString path);
};

} // namespace vela
