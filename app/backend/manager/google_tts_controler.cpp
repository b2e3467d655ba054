#include "app/backend/manager/google_tts_controler.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/engine/background.h"

#include <string_view>

namespace vela {
namespace {

/// The temporary file within its folder, the name that the start's check declares.
constexpr char kTemporaryPath[] = "/temp.mp3";
static_assert(std::string_view(kTemporaryPath).substr(1) == GoogleTTSControler::kTemporaryFile);

QString TempMp3() {
    return Runtime::Current().DataPath(QString(GoogleTTSControler::kFolder) + kTemporaryPath);
}

} // namespace

void GoogleTTSControler::SaveAudioClip(const QByteArray& audio, const QString& savePath,
                                       bool save) {
    // A link put at the folder while the app runs is not written through.
    Files::Write(save ? savePath
                      : Files::OwnFolder(Runtime::Current().Options().dataDir, kFolder) +
                            kTemporaryPath,
                 audio);
}

Task<> GoogleTTSControler::LoadClipFromMp3(std::function<void(AudioClipPtr)> onLoaded,
                                           QString path) {
    AudioClipPtr clip;
    try {
        // Read on a worker, as every file of a cache is, so that no frame waits on the disk.
        QByteArray bytes = co_await RunInBackground([file = path.isEmpty() ? TempMp3() : path] {
            return Files::Read(file, Files::kMostClipBytes);
        });
        clip = co_await Audio::Ins().Decode(path, std::move(bytes));
    } catch (const Error& error) {
        Log::Warning(error.Message());
        co_return;
    }
    onLoaded(clip);
}

Task<> GoogleTTSControler::LoadAndPlay(QString path) {
    return LoadClipFromMp3([](AudioClipPtr clip) { Audio::Ins().Play(std::move(clip)); },
                           std::move(path));
}

} // namespace vela
